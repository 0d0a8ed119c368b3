/*
 * Raises a hero's level by one or by as many as possible, and resets it for a price. refreshUI
 * loads the hero into info and redraws the tab; the button handlers check the rules of UpgradeMgr,
 * change the level and redraw. It has to run before any handler does, since they use info without
 * a null check. canUpgrade holds back all three buttons during the celebration.
 */
#include "heroes/growth/EvolveView.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/audio/AudioMgr.h"
#include "frame/events/GlobalEvent.h"
#include "frame/time/DelayCB.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroEvents.h"
#include "heroes/HeroTexts.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/config/EffectTexts.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "heroes/growth/UpstageHeroItem.h"
#include "items/MaterialModel.h"
#include "items/MaterialsMgr.h"
#include "items/cells/MaterialCostItem.h"
#include "progression/reddots/RedDotMgr.h"
#include "shop/offers/UserOpMgr.h"
#include "tables/keys/Audio.h"
#include "tables/keys/playerLv.h"
#include "tables/keys/redDotConfig.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/CommonTipsWindow.h"
#include "ui/tips/GameTopTip.h"

#include <cmath>

namespace kestrun {
namespace {

constexpr int fullyGrownText = 1109;
constexpr int needsStarText = 1110;
constexpr int resetQuestionText = 1112;
constexpr float celebrationSeconds = 1.2f;

// The cap depends on the star too, so a hero who has reached it may be able to go on after gaining
// a star.
bool IsAtLevelCap(const HeroInfo& hero) {
    return UpgradeMgr::Instance().isMaxLevel(hero.quality, hero.star, hero.level);
}

// Words each material of the cost as a price, joins them with the language's own separator and
// puts the result at the question's value mark.
std::string ResetQuestion(std::string_view cost) {
    std::vector<std::string> prices;
    for (const MaterialNumModel& price : ParseMaterialList(cost))
        prices.push_back(LanguageMgr::Format("growth.price", price.Num, MaterialModel(price.Key).Name()));
    return ReplaceAll(LanguageMgr::GetValue(resetQuestionText), valueMark,
                      Join(prices, LanguageMgr::GetNamed("list.separator")));
}

} // namespace

REGISTER_CLASS(EvolveStatItem);
REGISTER_CLASS(EvolveView);

void EvolveStatItem::Bind(Binder& layout) {
    layout.Field("txtValue", txtValue);
    layout.Field("txtAdd", txtAdd);
    layout.Field("addImage", addImage);
    layout.Value("property", property);
    using enum playerLvType;
    layout.Choice("column", column, {{"hp", hp}, {"def", def}, {"atk", atk}, {"hpBack", hpBack}});
}

// The increase is the difference of two values already rounded down, so it matches what the
// display will really gain. With a rate of 0.1 and bases of 101 and 103, 111 and 113 give an
// increase of 2. At the cap the level above is not looked up at all.
void EvolveStatItem::Show(const HeroInfo& hero) {
    const int value = ValueAt(hero, hero.level);
    const bool canRise = !IsAtLevelCap(hero);
    txtValue->SetText(std::to_string(value));
    txtAdd->SetText(canRise ? std::to_string(ValueAt(hero, hero.level + 1) - value) : TopLevelText());
    addImage->SetActive(canRise);
}

// Applies the rate to the table's base first and adds the fixed amount afterwards, so the fixed
// part is not scaled. A base of 103, a rate of 0.1 and a fixed 5 make 118.3, which becomes 118.
int EvolveStatItem::ValueAt(const HeroInfo& hero, int level) const {
    const float rate = hero.Config().getUpstageAddProperty(property, panelEftBean::rateType);
    const float fixed = hero.Config().getUpstageAddProperty(property, panelEftBean::fixedType);
    const auto base = static_cast<float>(Tables::playerLv().Int(GradeKey(hero.quality, level), column));
    return static_cast<int>(std::floor((rate + 1) * base + fixed));
}

void EvolveView::Bind(Binder& layout) {
    layout.Fields("stat", stats);
    layout.Field("hero", hero);
    layout.Field("upgradeNode", upgradeNode);
    layout.Field("listUpgradeCost/costItem", upgradeCost);
    layout.Field("listResetCost/costItem", fastCost);
    layout.Field("noFastNote", noFastNote);
    layout.Field("btnReset", btnReset);
    layout.Field("btnFastUpgrade", btnFastUpgrade);
    layout.Fields("redPoint", redPoints);
    layout.Click("btnUpgrade", this, &EvolveView::onBtnUpgradeClick);
    layout.Click("btnFastUpgrade", this, &EvolveView::onBtnFastUpgrade);
    layout.Click("btnReset", this, &EvolveView::onBtnResetClick);
}

void EvolveView::AddEvent() {
    GlobalEvent::AddEvent(redDotConfigKey::Root_Evolve_Upgrade, {this, &EvolveView::ShowCosts});
}

void EvolveView::RemoveEvent() {
    GlobalEvent::RemoveEvent(redDotConfigKey::Root_Evolve_Upgrade, {this, &EvolveView::ShowCosts});
}

// Hides the level-up effect, so that it is not still there when the tab is shown again.
void EvolveView::WhenDisabled() {
    upgradeNode->SetActive(false);
}

void EvolveView::refreshUI(const std::string& id, bool isUpdatePanel) {
    info = HeroDataMgr::Instance().getHeroInfo(id);
    // At level 1 there is nothing to reset.
    btnReset->SetInteractable(info->level > 1);
    ShowCosts();
    if (isUpdatePanel)
        updatePanel();
    // Every refresh ends a running effect, so a caller who wants it visible must switch it on
    // afterwards.
    upgradeNode->SetActive(false);
    hero->updateRoleNode(info->Config());
    hero->Walk();
}

void EvolveView::updatePanel() {
    for (const Ref<EvolveStatItem>& stat : stats)
        stat->Show(*info);
}

void EvolveView::ShowCosts() {
    // The window subscribes this before the first refreshUI, so a recount can arrive while no hero
    // is loaded.
    if (!info)
        return;
    const UpgradeMgr& rules = UpgradeMgr::Instance();
    FillCells(upgradeCost, ParseMaterialList(rules.getUpgradeCostMaterialStr(info->quality, info->level)),
              &MaterialCostItem::Show);
    // The highest level in reach sets the span whose total cost is shown. If that cost is empty,
    // the button is disabled and the note takes its place, with one wording for a hero at the cap
    // and another for the rest.
    const int reach = rules.getMaxUpgradeLevel(info->quality, info->star, info->level);
    const MaterialCounts wholeCost = rules.getUpgradeCost(info->level, reach, info->quality);
    FillCells(fastCost, wholeCost, &MaterialCostItem::ShowCount);
    btnFastUpgrade->SetInteractable(!wholeCost.empty());
    noFastNote->SetActive(wholeCost.empty());
    noFastNote->SetText(IsAtLevelCap(*info) ? TopLevelText() : LanguageMgr::GetNamed("growth.noFast"));
    UpdateRedPoint();
}

void EvolveView::UpdateRedPoint() {
    const bool isLit = UpgradeMgr::Instance().canUpgrade(info->quality, info->star, info->level);
    for (const Ref<Node>& dot : redPoints)
        dot->SetActive(isLit);
}

// The cap is tested before the materials, so a hero who cannot rise gets the message that fits:
// fully grown with the top star, otherwise in need of a star.
void EvolveView::onBtnUpgradeClick() {
    if (!canUpgrade)
        return;
    UpgradeMgr& rules = UpgradeMgr::Instance();
    if (IsAtLevelCap(*info)) {
        const bool hasTopStar = rules.isMaxStar(info->quality, info->star);
        GameTopTip::Tips(LanguageMgr::GetValue(hasTopStar ? fullyGrownText : needsStarText));
        return;
    }
    if (!rules.checkEnough(info->quality, info->level)) {
        UserOpMgr::Instance().UpdateOp(UserOpKey::HeroLvUpNotEngouth);
        return;
    }
    // Paid before the rise, because the price is found by the level the hero still has.
    rules.costItem(info->quality, info->level);
    rules.addLevel(info->id);
    Celebrate();
}

void EvolveView::onBtnFastUpgrade() {
    if (!canUpgrade || IsAtLevelCap(*info))
        return;
    UpgradeMgr& rules = UpgradeMgr::Instance();
    const int reach = rules.getMaxUpgradeLevel(info->quality, info->star, info->level);
    // If no higher level is in reach, there is nothing to celebrate.
    if (reach == info->level)
        return;
    rules.addLevel(info->id, reach);
    Celebrate();
}

// Costs and figure are redrawn at once, but the combat values wait: refreshUI is told to leave
// them, and the delayed callback updates them after 1.2 seconds, when it also frees the buttons.
void EvolveView::Celebrate() {
    canUpgrade = false;
    refreshUI(info->id, false);
    // Has to follow refreshUI, which hides this node and sets the figure walking.
    upgradeNode->SetActive(true);
    hero->Cheer();
    AudioMgr::PlaySFX2D(AudioKey::BianYiSuccess);
    const auto end = [this] {
        canUpgrade = true;
        updatePanel();
    };
    DelayCB::DelayCallBack(celebrationSeconds, {this, end});
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Evolve_Upgrade);
}

// Only gathers the price and the refund for the question. Nothing is taken or given back until the
// window calls reset.
void EvolveView::onBtnResetClick() {
    const UpgradeMgr& rules = UpgradeMgr::Instance();
    if (!canUpgrade || !rules.checkEnoughReset(info->quality, info->star))
        return;
    const std::string& cost = rules.getResetCostMaterialStr(info->quality, info->star);
    CommonTipsResourcesWindow::Resources refund;
    for (const auto& [material, count] : rules.getResetReturnMaterial(*info))
        refund.Add(material, count);
    UIManager::OpenUIWindow<CommonTipsResourcesWindow>({ResetQuestion(cost), true, false, true})
        ->setConfig({this, &EvolveView::reset}, {}, cost, refund);
}

// The materials go first, then the level. Unlike after a level-up, the combat values are redrawn
// at once.
void EvolveView::reset() {
    UpgradeMgr& rules = UpgradeMgr::Instance();
    MaterialsMgr::DelNum(rules.getResetCostMaterialStr(info->quality, info->star));
    rules.resetHero(*info);
    refreshUI(info->id, true);
    // The growth window listens to this to rewrite the name and level, which lie outside the tab.
    GlobalEvent::DispatchEvent(EMUpgradeHeroChange::upadteHeroInfo);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Evolve_Upgrade);
}

} // namespace kestrun
