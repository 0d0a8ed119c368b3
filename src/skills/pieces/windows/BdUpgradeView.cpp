/*
 * Previews and carries out the feeding of heroes to another hero's skill piece. The choice in
 * addHeroIds comes from the selection window's event or from the automatic choice, and
 * updateBdView turns it into endLv, on which the arrows, the bonus rows and the cost depend. A
 * confirmed upgrade takes the cost, adds the experience and goes back through refreshUI, which
 * starts again with an empty choice.
 */
#include "skills/pieces/windows/BdUpgradeView.h"

#include "engine/base/Strings.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/HeroEvents.h"
#include "heroes/HeroTexts.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/config/EffectTexts.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/growth/UpstageHeroItem.h"
#include "items/MaterialsMgr.h"
#include "items/cells/MaterialCostItem.h"
#include "skills/SkillTable.h"
#include "skills/pieces/BdFeeding.h"
#include "skills/pieces/windows/BdUpgradeCells.h"
#include "skills/pieces/windows/SelectBdCultivateWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/CommonTipsWindow.h"

namespace kestrun {
namespace {

constexpr int grownHeroWarningText = 1088;

} // namespace

REGISTER_CLASS(BdUpgradeView);

void BdUpgradeView::Bind(Binder& layout) {
    layout.Field("hero", hero);
    layout.Field("iconBd", iconBd);
    layout.Field("txtDesc", txtDesc);
    layout.Field("level", level);
    layout.Field("experience", experience);
    layout.Field("descItem", descItem);
    layout.Field("costItem", costItem);
    layout.Field("piece/effectNode", effectNode);
    layout.Field("upgradeNode", upgradeNode);
    layout.Click("btnAdd", this, &BdUpgradeView::onBtnAdd);
    layout.Click("btnFastAdd", this, &BdUpgradeView::onFastAdd);
    layout.Click("btnUpgrade", this, &BdUpgradeView::onBtnUpgrade);
}

void BdUpgradeView::AddEvent() {
    GlobalEvent::AddEvent(EMUpgradeHeroChange::updateBdUpgradeAddHeroList, {this, &BdUpgradeView::updateSelectHeroes});
}

void BdUpgradeView::RemoveEvent() {
    GlobalEvent::RemoveEvent(EMUpgradeHeroChange::updateBdUpgradeAddHeroList,
                             {this, &BdUpgradeView::updateSelectHeroes});
}

void BdUpgradeView::refreshUI(SharedHero target) {
    info = std::move(target);
    // The old choice must go before updateBdView runs, or the preview would count it towards the
    // new target.
    addHeroIds.clear();
    hero->updateRoleNode(info->Config());
    updateBdView();
    hero->Walk();
}

void BdUpgradeView::updateSelectHeroes(const ObjectArray& args) {
    addHeroIds = args.Get<BdFeeding::HeroIds>(0);
    updateBdView();
}

void BdUpgradeView::updateBdView() {
    // Has to come first: the rest of this method and ShowBonuses read endLv.
    endLv = experience->Show(*info, addHeroIds);
    const bool rises = endLv != info->bdLevel;
    // The level 1 entry supplies the picture, name and description at each level of the piece.
    const SkillCombat& piece = SkillTable::Instance().dicAllSkillIn.At(info->Config().initialBd, 1);
    iconBd->SetPicture(piece.imgUrl);
    txtDesc->SetText(Common::GetSkillCombatDescString(piece));
    level->updateBdDescItem(Common::GetSkillCombatNameString(piece), LevelText(info->bdLevel),
                            rises ? LevelText(endLv) : "", !rises);
    effectNode->SetActive(rises);
    ShowBonuses();
    FillCells(costItem, BdFeeding::getCostDic(*info, endLv), &MaterialCostItem::ShowCount);
}

void BdUpgradeView::ShowBonuses() {
    const UpgradeMgr& rules = UpgradeMgr::Instance();
    const bool rises = endLv != info->bdLevel;
    const auto held = rules.getBdPanelEft(info->quality, info->star, info->bdLevel);
    const auto show = [&](BdUpgradeDescItem& row, const panelEftBean& bonus) {
        const std::string label = EffectScopeText(bonus) + ReplaceAll(EffectDescription(bonus.id), valueMark, "");
        // A bonus already held shows its present value, and its new one if the level rises. One
        // that first appears at the reached level has no earlier value, so its label and value
        // share the end text and the other texts stay hidden.
        if (const panelEftBean* before = FindSameEffect(held, bonus))
            row.updateBdDescItem(label, EffectValueText(*before), rises ? EffectValueText(bonus) : "", !rises);
        else
            row.updateBdDescItem("", "", label + EffectValueText(bonus), true);
    };
    // Rows follow the bonuses of the reached level, with the held ones serving only as the
    // comparison.
    FillCells(descItem, rules.getBdPanelEft(info->quality, info->star, endLv), show);
}

void BdUpgradeView::onBtnAdd() {
    // The present choice goes along, so the window starts from it instead of from nothing.
    UIManager::OpenUIWindow<SelectBdCultivateWindow>({info->id, addHeroIds});
}

void BdUpgradeView::onFastAdd() {
    // Without a result the present choice and the preview stay as they are.
    if (auto choice = BdFeeding::AutomaticChoice(*info)) {
        addHeroIds = std::move(*choice);
        updateBdView();
    }
}

void BdUpgradeView::onBtnUpgrade() {
    // The cost is checked last, so at the top level or with no heroes chosen the check is not
    // reached.
    if (UpgradeMgr::Instance().isMaxBdLevel(info->quality, info->star, info->bdLevel) || addHeroIds.empty() ||
        !MaterialsMgr::EnoughNum(BdFeeding::getCostDic(*info, endLv), true))
        return;
    // When checkHaveCulative reports true for the chosen heroes, the upgrade waits for the
    // callback given to the tips window; otherwise it runs at once.
    if (!BdFeeding::checkHaveCulative(addHeroIds)) {
        upgrade();
        return;
    }
    UIManager::OpenUIWindow<CommonTipsWindow>({LanguageMgr::GetValue(grownHeroWarningText), true, true, false})
        ->setConfig({this, &BdUpgradeView::upgrade});
}

void BdUpgradeView::upgrade() {
    // The cost depends on endLv, and the experience on addHeroIds. Both must be used before
    // refreshUI, which clears the choice and recomputes endLv from it.
    MaterialsMgr::DelNum(BdFeeding::getCostDic(*info, endLv));
    UpgradeMgr::Instance().addBdExp(addHeroIds, info->id);
    refreshUI(info);
    // Switching off and on makes a node still active from an earlier upgrade start afresh. The
    // callback given to Cheer switches it off again.
    upgradeNode->SetActive(false);
    upgradeNode->SetActive(true);
    hero->Cheer({this, [this] { upgradeNode->SetActive(false); }});
    GlobalEvent::DispatchEvent(EMUpgradeHeroChange::updateHeroList);
}

} // namespace kestrun
