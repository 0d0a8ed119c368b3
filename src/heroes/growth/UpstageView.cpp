/*
 * Runs the star-up tab, from its sentences and costs to the star-up itself. refreshUI stores the
 * hero that the other methods read, so it has to come first. A click only opens UpstageTipsWindow;
 * its confirmation calls upstage, which pays, adds the star, draws the tab anew and plays the
 * effects.
 */
#include "heroes/growth/UpstageView.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/audio/AudioMgr.h"
#include "frame/time/DelayCB.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "heroes/growth/UpstageHeroItem.h"
#include "heroes/growth/UpstageRows.h"
#include "heroes/growth/UpstageTipsWindow.h"
#include "items/MaterialsMgr.h"
#include "items/cells/MaterialCostItem.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/CommonTipsWindow.h"

namespace kestrun {
namespace {

constexpr int topStarText = 120;
constexpr int starUpText = 572;
constexpr int helpText = 1111;
constexpr float lockSeconds = 0.5f;

} // namespace

REGISTER_CLASS(UpstageDescItem);
REGISTER_CLASS(UpstageView);

void UpstageDescItem::Bind(Binder& layout) {
    layout.Field("txtDesc", txtDesc);
    layout.Field("imgIcon", imgIcon);
}

void UpstageDescItem::updateDesc(const UpstageDescProperty& row) {
    txtDesc->SetText(row.RichText());
    imgIcon->SetPicture(row.iconUrl);
}

void UpstageView::Bind(Binder& layout) {
    layout.Field("preview", preview);
    layout.Field("descItem", descItem);
    layout.Field("listCost", listCost);
    layout.Field("materialCost", materialCost);
    layout.Field("copyCost", copyCost);
    layout.Field("btnUpstage", btnUpstage);
    layout.Field("redPointNode", redPointNode);
    layout.Click("btnUpstage", this, &UpstageView::onBtnUpstageClick);
    layout.Click("btnHelp", this, [] {
        UIManager::OpenUIWindow<CommonTipsWindow>({LanguageMgr::GetValue(helpText), false, false, true})->setConfig({});
    });
}

void UpstageView::refreshUI(SharedHero hero) {
    info = std::move(hero);
    preview->updateHero(*info);
    FillCells(descItem, UpstageRows::Sentences(*info), &UpstageDescItem::updateDesc);
    ShowCosts();
}

void UpstageView::ShowCosts() {
    updateCostList();
    updateBtn();
}

void UpstageView::updateCostList() {
    listCost->SetActive(!HasTopStar());
    // Leaves before the cost is read: value() would throw for a grade that has none.
    if (HasTopStar())
        return;
    const HeroResExpend& cost = info->Config().Grade().heroResExpend.value();
    materialCost->Show(cost.expendMats);
    copyCost->updateHero(info->heroId, cost.quality, cost.qualityLv, cost.num, info->id);
}

void UpstageView::updateBtn() {
    btnUpstage->SetInteractable(!HasTopStar());
    btnUpstage->SetLabel(LanguageMgr::GetValue(HasTopStar() ? topStarText : starUpText));
    redPointNode->SetActive(UpgradeMgr::Instance().isEnoughUpstage(info->id, false));
}

void UpstageView::onBtnUpstageClick() {
    if (canUpstage && !HasTopStar())
        UIManager::OpenUIWindow<UpstageTipsWindow>()->setInfo(info, {this, &UpstageView::upstage});
}

void UpstageView::upstage() {
    canUpstage = false;
    // Read and paid while the hero still has its old star, whose grade sets the price. Adding the
    // star first would leave the hero at a grade with another cost.
    const HeroResExpend& cost = info->Config().Grade().heroResExpend.value();
    HeroDataMgr::Instance().removeInitialHeroByHeroId(info->heroId, cost.num, info->id);
    MaterialsMgr::DelNum(cost.expendMats.Key, cost.expendMats.Num);
    UpgradeMgr::Instance().addStar(info->id);
    // Drawn before the effect plays, so that the flash falls on podiums that already show the new
    // star. refreshUI takes its own copy of the pointer, so the member can be passed and assigned
    // in one call.
    refreshUI(info);
    preview->playUpstageEffect();
    AudioMgr::PlaySFX2D(AudioKey::TuBianSuccess);
    // Until this fires, onBtnUpstageClick drops clicks, although the button may look ready.
    DelayCB::DelayCallBack(lockSeconds, {this, [this] { canUpstage = true; }});
}

bool UpstageView::HasTopStar() const {
    return UpgradeMgr::Instance().isMaxStar(info->quality, info->star);
}

} // namespace kestrun
