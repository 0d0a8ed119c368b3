/*
 * Shows each talent group as a cell that sells its next level. GeniusView hands a group id to each
 * cell, and updateItem reads the level owned and picks the row to show. The button is worked out
 * again whenever materials change, while the texts wait for the next updateItem. A purchase pays,
 * writes the profile, plays its clip and then runs updateItem again, which brings the cell to the
 * new level.
 */
#include "heroes/talents/GeniusView.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioMgr.h"
#include "frame/events/GlobalEvent.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "frame/time/DelayCB.h"
#include "heroes/HeroTexts.h"
#include "heroes/config/EffectTexts.h"
#include "heroes/config/PanelEffect.h"
#include "items/ItemManager.h"
#include "items/MaterialsMgr.h"
#include "items/cells/AmountItems.h"
#include "skills/pieces/BdUnlockMgr.h"

namespace kestrun {

REGISTER_CLASS(GeniusItem);
REGISTER_CLASS(GeniusView);

namespace {

constexpr int lockedText = 29;
constexpr int upgradeText = 574;
constexpr int topLevelText = 576;
constexpr std::string_view purchaseClip = "FX_ui_tianfu";

/// The first of the level's additions fills every placeholder.
std::string Describe(const GeniusMgr::GeniusConfig& config) {
    // Rates are kept as fractions, so 0.05 is multiplied up to 5 for the text, while fixed
    // additions are shown as they are.
    const panelEftBean effect = panelEftBean::ParseProperties(config.effect).at(0);
    const std::string value = effect.IsFixed() ? FormatFloat(effect.num) : FormatFixed(effect.num * 100, 1);
    return ReplaceAll(LanguageMgr::GetValue(config.desc), valueMark, value);
}

} // namespace

void GeniusItem::Bind(Binder& layout) {
    layout.Field("txtName", txtName);
    layout.Field("txtDesc", txtDesc);
    layout.Field("txtLv", txtLv);
    layout.Field("txtCondition", txtCondition);
    layout.Field("imgIcon", imgIcon);
    layout.Field("costItem", costItem);
    layout.Field("aniNode", aniNode);
    layout.Field("btnUpgrade", btnUpgrade);
    layout.Click("btnUpgrade", this, &GeniusItem::onBtnUpgradeClick);
}

void GeniusItem::WhenEnabled() {
    GlobalEvent::AddEvent(EMCommonEvent::MaterialChange, {this, &GeniusItem::updateBtn});
}

void GeniusItem::WhenDisabled() {
    GlobalEvent::RemoveEvent(EMCommonEvent::MaterialChange, {this, &GeniusItem::updateBtn});
}

// Fills the cell from scratch, for a new group as well as after a purchase, so it first puts away
// whatever is left of the celebration.
void GeniusItem::updateItem(int group) {
    const GeniusMgr& talents = GeniusMgr::Instance();
    aniNode->SetActive(false);
    isCelebrating = false;
    type = group;
    level = PlayerInfoMgr::Instance().getGeniusLevelByType(type);
    // With five levels, owning 3 picks row 4, and owning 5 picks row 5 because there is no row 6.
    // An unknown group counts as finished, finds no row and ends in the exception below.
    nextConfig = talents.getConfigByGroupAndLevel(type, talents.isMaxLevel(type, level) ? level : level + 1);
    if (!nextConfig)
        throw std::out_of_range(fmt::format("talent {} has no level {}", type, level));

    txtLv->SetText(LevelText(level));
    txtName->SetText(LanguageMgr::GetValue(nextConfig->name));
    txtDesc->SetText(Describe(*nextConfig));
    imgIcon->SetPicture(nextConfig->imgUrl);
    updateCostList();
    updateBtn();
}

void GeniusItem::updateCostList() {
    // Each entry of the price gives an item id and then an amount.
    FillCells(costItem, SplitEntries(nextConfig->expend),
              [](CostItem& cell, const auto& cost) { cell.updateItem(cost.at(0), ParseInt(cost.at(1))); });
}

void GeniusItem::updateBtn() {
    // The cell listens from the moment it is enabled, so a material change can arrive before
    // updateItem has chosen a row.
    if (!nextConfig)
        return;
    const GeniusMgr& talents = GeniusMgr::Instance();
    const bool isOpen = talents.isUnlock(type, level);
    const bool isTop = talents.isMaxLevel(type, level);
    state = !isOpen ? GeniusBtnState::locked : isTop ? GeniusBtnState::max : GeniusBtnState::upgrade;
    btnUpgrade->SetLabel(LanguageMgr::GetValue(!isOpen ? lockedText : isTop ? topLevelText : upgradeText));
    btnUpgrade->SetInteractable(isOpen && ItemManager::Instance().checkIsEnough(nextConfig->expend, false));
    txtCondition->SetActive(!isOpen);
    txtCondition->SetText(BdUnlockMgr::Instance().getUnlockDescStr(nextConfig->unlock));
}

void GeniusItem::onBtnUpgradeClick() {
    // Enabling the button depends on the lock and the price alone, so the state is what stops a
    // purchase at the top level.
    if (state != GeniusBtnState::upgrade || isCelebrating)
        return;
    // `level` and `nextConfig` stay as they were until the redraw. Without this flag a second tap
    // during the clip would pay again for the same level.
    isCelebrating = true;
    MaterialsMgr::DelNum(nextConfig->expend);
    PlayerInfoMgr::Instance().updateGeniusData(type, level + 1);
    aniNode->SetActive(true);
    AudioMgr::PlaySFX2D(AudioKey::TianFuShengJi);
    // The redraw waits for the clip because updateItem hides its node. `type` is read when the
    // call comes, so a cell given another group in the meantime redraws that group.
    DelayCB::DelayCallBack(aniNode->ClipLength(purchaseClip), {this, [this] { updateItem(type); }});
}

void GeniusView::Bind(Binder& layout) {
    layout.Field("geniusItem", geniusItem);
}

void GeniusView::refreshUI() {
    FillCells(geniusItem, GeniusMgr::Instance().getGroupList(), &GeniusItem::updateItem);
}

} // namespace kestrun
