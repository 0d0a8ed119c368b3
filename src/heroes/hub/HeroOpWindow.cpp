/*
 * Shows one hero's details and hands the select and disband taps to whoever opened the window. The
 * opener calls `SetInfo` to fill the widgets and, if the hero may be acted on, `SetActions` to
 * supply the two callbacks. The lower part switches between an effects half and a properties half,
 * of which one is visible at a time.
 */
#include "heroes/hub/HeroOpWindow.h"

#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/common/GameCommon.h"
#include "heroes/HeroTexts.h"
#include "heroes/cells/HeroAnimItem.h"
#include "heroes/cells/HeroPropertyPanel.h"
#include "heroes/cells/HeroSkillInfoItem.h"
#include "heroes/cells/HeroStars.h"
#include "heroes/config/HeroConfigInfo.h"
#include "items/cells/AmountItems.h"
#include "skills/SkillCombat.h"
#include "skills/SkillInfoManager.h"
#include "tables/keys/materials.h"

namespace kestrun {

REGISTER_CLASS(HeroOpWindow);

namespace {

constexpr int yieldText = 477;

} // namespace

void HeroOpWindow::Bind(Binder& layout) {
    layout.Field("m_HeroName", m_HeroName);
    layout.Field("figure", m_HeroAnimItem);
    layout.Field("LevelText", txtLevel);
    layout.Field("listStar", listStar);
    layout.Field("m_bdIcon", m_bdIcon);
    layout.Field("m_bdName", m_bdName);
    layout.Field("m_bdDesc", m_bdDesc);
    layout.Field("BdLevelText", BdLevelText);
    layout.Field("m_GetItem", m_GetItem);
    layout.Field("effectItem", effectItem);
    layout.Field("m_SkillRoot", m_SkillRoot);
    layout.Field("m_PropertyPanel", m_PropertyPanel);
    layout.Field("effectsTab", effectsTab);
    layout.Field("list", list);
    layout.Field("actions", actions);
    layout.Click("effectsTab", this, [this] { ShowPropertyPanel(false); });
    layout.Click("propertiesTab", this, [this] { ShowPropertyPanel(true); });
    // The callback is looked up at the tap, so one that `SetActions` stores long after `Bind` is
    // the one that runs. It gets the window itself, so that it can close it.
    layout.Click("select", this, [this] { SelectClickCall(*this); });
    layout.Click("disband", this, [this] { DeleteClickCall(*this); });
}

void HeroOpWindow::OnClose() {
    // Empty callbacks hide the buttons, so a later opening without `SetActions` offers no action
    // left over from this one. It also lets go of whatever the callbacks captured, such as the
    // shared hero.
    SetActions({}, {});
}

void HeroOpWindow::SetActions(Callback<HeroOpWindow&> select, Callback<HeroOpWindow&> disband) {
    SelectClickCall = std::move(select);
    DeleteClickCall = std::move(disband);
    // One callback is enough to show the node that holds the buttons; with neither it is hidden.
    actions->SetActive(SelectClickCall || DeleteClickCall);
}

void HeroOpWindow::SetInfo(const SharedHero& hero) {
    const HeroConfigInfo& info = hero->Config();
    m_HeroName->SetText(GameCommon::GetQualityColorString(hero->quality, info.HeroNameString()));
    m_HeroAnimItem->SetInfo(info);
    txtLevel->SetText(LevelText(hero->level));
    listStar->Show(hero->quality, hero->star);
    ShowSkillPiece(*hero);
    FillCells(m_GetItem, info.getResourcesAdd(), [](GetResItem& cell, const auto& yield) {
        cell.SetInfo(ParseKey<materialsKey>(yield.first), LanguageMgr::Format(yieldText, yield.second));
    });
    FillCells(effectItem, info.GetAllPanelEfts(), &HeroSkillInfoItem::SetInfo);
    m_PropertyPanel->SetHeroProperty(*hero);
    // A newly shown hero starts on the effects half, whichever half the window was left on.
    effectsTab->SetOn(true);
    ShowPropertyPanel(false);
}

void HeroOpWindow::ShowSkillPiece(const HeroInfo& hero) {
    // The icon, name and description come from the level 1 entry of the hero's initial piece,
    // while the level text below shows the hero's own `bdLevel`.
    const SkillCombat& piece = SkillInfoManager::Instance().getSkillConfigByIdAndLv(hero.Config().initialBd, 1);
    m_bdIcon->SetPicture(piece.imgUrl);
    m_bdName->SetText(LanguageMgr::GetValue(piece.name));
    m_bdDesc->SetText(LanguageMgr::GetValue(piece.des));
    BdLevelText->SetText(LevelText(hero.bdLevel));
}

void HeroOpWindow::ShowPropertyPanel(bool show) {
    m_PropertyPanel->SetActive(show);
    m_SkillRoot->SetActive(!show);
    // The halves differ in content, so a scroll position from one means nothing in the other.
    list->ScrollToStart();
}

} // namespace kestrun
