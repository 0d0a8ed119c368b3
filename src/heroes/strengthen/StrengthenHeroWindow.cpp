/*
 * Shows a hero at its present and its next grade with the cost and the gains, and carries out the
 * step on a click. The window keeps only the hero's id and looks the record up for each fill and
 * each click. SetInfo fills what applies at every grade and calls ShowNextGrade only if there is a
 * next one. The rules and the changes to the roster lie in Strengthening; after a successful step
 * SetInfo runs again to show the new state.
 */
#include "heroes/strengthen/StrengthenHeroWindow.h"

#include "engine/scene/Templates.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroTexts.h"
#include "heroes/cells/HeroAnimItem.h"
#include "heroes/cells/HeroInfoItem.h"
#include "heroes/cells/HeroStars.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "heroes/growth/UpstageHeroItem.h"
#include "heroes/strengthen/Strengthening.h"
#include "items/MainMaterialsPanel.h"
#include "items/cells/AmountItems.h"
#include "tables/keys/errorTips.h"
#include "tables/keys/materials.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr int yieldText = 477;
constexpr int lastGradeText = 931;
constexpr ErrorTipsBean lackOfMaterial{errorTipsKey::A108};
constexpr ErrorTipsBean lackOfCopies{errorTipsKey::matCoin};

} // namespace

REGISTER_CLASS(StrengthenpanelEftItem);
REGISTER_CLASS(StrengthenGradeItem);
REGISTER_CLASS(StrengthenHeroWindow);

void StrengthenpanelEftItem::Bind(Binder& layout) {
    layout.Field("m_Icon", m_Icon);
    layout.Field("m_addnum", m_addnum);
    layout.Field("m_addText", m_addText);
}

void StrengthenpanelEftItem::SetInfo(const StrengthenpanelEfts& gain) {
    m_Icon->SetPicture(EffectIconPath(gain.Bean.id));
    // A fixed gain is printed as it is, any other as a percentage: 0.05 gives 5 and a percent
    // sign.
    m_addnum->SetText(gain.Bean.IsFixed() ? FormatFloat(gain.addnum) : FormatFloat(gain.addnum * 100) + "%");
    m_addText->SetText(gain.Bean.GetDesc());
}

void StrengthenGradeItem::Bind(Binder& layout) {
    layout.Field("figure", figure);
    layout.Field("listStar", listStar);
    layout.Field("m_FxRoot", m_FxRoot);
}

void StrengthenGradeItem::SetInfo(const HeroConfigInfo& config) {
    m_FxRoot->DestroyChildren();
    figure->SetInfo(config);
    listStar->Show(config.quality, config.star);
}

void StrengthenGradeItem::PlayEffect(int quality) {
    Instantiate(StarUpEffectPath(quality), m_FxRoot);
}

void StrengthenHeroWindow::Bind(Binder& layout) {
    layout.Field("currencyBar", currencyBar);
    layout.Field("nameplate/txtName", txtName);
    layout.Field("nameplate/txtLevel", txtLevel);
    layout.Field("m_CurheroAnimItem", m_CurheroAnimItem);
    layout.Field("m_NextheroAnimItem", m_NextheroAnimItem);
    layout.Field("m_GetItem", m_GetItem);
    layout.Field("m_NeedHeroItem", m_NeedHeroItem);
    layout.Field("m_needCardText", m_needCardText);
    layout.Field("needMaterial", needMaterial);
    layout.Field("gainItem", gainItem);
    layout.Fields("nextGrade", nextGradeNodes);
    layout.Field("lastGradeNote", lastGradeNote);
    layout.Click("btnStrengthen", this, &StrengthenHeroWindow::OnStrengthenClick);
}

void StrengthenHeroWindow::OnOpen() {
    using enum MainMaterialsPanel::EMMATType;
    MainMaterialsPanel::Lend(currencyBar, {Coin, ShengYiWu, Cash});
}

void StrengthenHeroWindow::OnClose() {
    MainMaterialsPanel::GiveBack();
}

// CloseCall runs here and not in OnClose, so a close that bypasses this method does not notify the
// opener.
void StrengthenHeroWindow::OnClickClose() {
    UIWindowBase::OnClickClose();
    CloseCall();
}

void StrengthenHeroWindow::SetInfo(const std::string& id) {
    // The id is kept even if the roster does not know it. The window then goes on showing its
    // earlier contents, and a click on the button returns without effect.
    m_TargetID = id;
    const SharedHero hero = HeroDataMgr::Instance().getHeroInfo(id);
    if (!hero)
        return;
    txtName->SetText(ColouredHeroName(*hero));
    txtLevel->SetText(HeroLevelName(*hero));
    FillCells(m_GetItem, hero->Config().getResourcesAdd(), [](GetResItem& cell, const auto& yield) {
        cell.SetInfo(ParseKey<materialsKey>(yield.first), LanguageMgr::Format(yieldText, yield.second));
    });
    m_CurheroAnimItem->SetInfo(hero->Config());

    const HeroConfigInfo* next = Strengthening::GetNextHeroInfo(*hero);
    for (const Ref<Node>& node : nextGradeNodes)
        node->SetActive(next != nullptr);
    lastGradeNote->SetActive(!next);
    // ShowNextGrade reads the optional cost with value(), which throws when it is empty, so each
    // grade that has a successor needs a cost.
    if (next)
        ShowNextGrade(*hero, *next);
}

void StrengthenHeroWindow::ShowNextGrade(const HeroInfo& hero, const HeroConfigInfo& next) {
    m_NextheroAnimItem->SetInfo(next);
    const HeroResExpend& cost = hero.Config().Grade().heroResExpend.value();
    // A temporary record with the quality and star of the cost, built only so that Config() gives
    // the entry for the card of the required copies. It has no id and is not added to the roster.
    const HeroInfo copy{.id = {}, .heroId = hero.heroId, .quality = cost.quality, .star = cost.qualityLv};
    m_NeedHeroItem->SetInfo(copy.Config());
    // Usable copies against needed ones: three usable with a cost of two read 3/2, as the first
    // number is not capped.
    m_needCardText->SetText(fmt::format("{}/{}", Strengthening::GetQiangHuaLists(hero).size(), cost.num));
    needMaterial->SetInfo(cost.expendMats.Key, Common::ValueChange(cost.expendMats.TotalNum()));
    FillCells(gainItem, Strengthening::GetAddingPanel(hero.Config(), next), &StrengthenpanelEftItem::SetInfo);
}

void StrengthenHeroWindow::OnStrengthenClick() {
    const SharedHero hero = HeroDataMgr::Instance().getHeroInfo(m_TargetID);
    if (!hero)
        return;
    // Strengthen checks the cost itself, and its three refusals come before any change, so the
    // window needs no refresh for them.
    switch (Strengthening::Strengthen(*hero)) {
    case Strengthening::Outcome::atLastGrade:
        return GameTopTip::Tips(LanguageMgr::GetValue(lastGradeText));
    case Strengthening::Outcome::lacksMaterial:
        return GameTopTip::Tips(lackOfMaterial.TipsTextString());
    case Strengthening::Outcome::lacksCopies:
        return GameTopTip::Tips(lackOfCopies.TipsTextString());
    case Strengthening::Outcome::done:
        // The refill has to precede the effects, because it destroys what hangs under m_FxRoot and
        // would remove them at once.
        SetInfo(hero->id);
        m_CurheroAnimItem->PlayEffect(hero->quality);
        m_NextheroAnimItem->PlayEffect(hero->quality);
    }
}

} // namespace kestrun
