/*
 * Runs the main window of the pass: countdown, progress, buttons and the list of level rows.
 * OnOpen lets PassPortMgr start a season if one is due, then listens to its events until OnClose.
 * The events differ in how much they redraw: a new season redraws everything, a purchase or new
 * points all but the countdown, and a claim only the rows and the buttons.
 */
#include "shop/pass/windows/PassPortWindow.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/events/GlobalEvent.h"
#include "items/MainMaterialsPanel.h"
#include "shop/pass/PassPortMgr.h"
#include "shop/pass/windows/BuyPassPortWindow.h"
#include "shop/pass/windows/PassPortItem.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/CommonTipsWindow.h"
#include "ui/widgets/DynamicInfinityListRenderer.h"

namespace kestrun {
namespace {

constexpr int countdownText = 2003;
constexpr int buyPassText = 2007;
constexpr int buyLevelsText = 2019;
constexpr int rulesText = 2021;
constexpr std::string_view openingClip = "FX_ui_yongxingzheng";

// An open super level counts only once the pass is bought, which haveReward itself does not check.
bool CanClaim() {
    const PassPortMgr& pass = PassPortMgr::Instance();
    return pass.haveReward(true) || (pass.isBoughgt && pass.haveReward(false));
}

} // namespace

REGISTER_CLASS(PassPortWindow);

void PassPortWindow::Bind(Binder& layout) {
    layout.Field("currencyBar", currencyBar);
    layout.Field("dlRender", dlRender);
    layout.Field("imgProgress", imgProgress);
    layout.Field("imgProgress/barText", txtProgress);
    layout.Field("txtCountdown", txtCountdown);
    layout.Field("txtNextLevel", txtNextLevel);
    layout.Field("btnBuy", btnBuy);
    layout.Field("btnGetAll", btnGetAll);
    layout.Field("ani", ani);
    layout.Click("btnGetAll", this, &PassPortWindow::onBtnGet);
    layout.Click("btnBuy", this, [] { UIManager::OpenUIWindow<BuyPassPortWindow>(); });
    layout.Click("about", this, &PassPortWindow::onBtnTips);
}

void PassPortWindow::OnOpen() {
    // Comes first so that updateView below already draws a season that begins here.
    PassPortMgr::Instance().CheckSeason();
    GlobalEvent::AddEvent(EMPassPort::updatePassPortView, {this, &PassPortWindow::updateLevel});
    GlobalEvent::AddEvent(EMPassPort::updatePassPortItem, {this, &PassPortWindow::refreshItem});
    GlobalEvent::AddEvent(EMPassPort::updatePassPort, {this, &PassPortWindow::updateView});
    updateView();
    ani->Play(openingClip);
}

void PassPortWindow::OnClose() {
    // Each removal names the same event and method as its AddEvent in OnOpen; a handler added
    // there needs its match here.
    GlobalEvent::RemoveEvent(EMPassPort::updatePassPortView, {this, &PassPortWindow::updateLevel});
    GlobalEvent::RemoveEvent(EMPassPort::updatePassPortItem, {this, &PassPortWindow::refreshItem});
    GlobalEvent::RemoveEvent(EMPassPort::updatePassPort, {this, &PassPortWindow::updateView});
    MainMaterialsPanel::GiveBack();
}

Routine PassPortWindow::EnterAnim() {
    // This also runs on the way back from the settings, which send the bar home.
    using enum MainMaterialsPanel::EMMATType;
    // The bar stays in this window until OnClose gives it back.
    MainMaterialsPanel::Lend(currencyBar, {Life, JinHua, Coin, Cash, Setting});
    co_return;
}

void PassPortWindow::updateView() {
    updateTime();
    updateLevel();
}

void PassPortWindow::updateLevel() {
    updateExp();
    updateBtnDesc();
    renderItem();
}

void PassPortWindow::refreshItem() {
    // Unlike renderItem, this does not send the list to the player's level, so a claim elsewhere
    // does not lose the player's place.
    dlRender->RefreshDataProvider();
    updateBtnDesc();
}

void PassPortWindow::updateTime() {
    const std::int64_t left = PassPortMgr::Instance().SecondsLeft();
    // Each unit is taken from the remainder of the larger one: 93784 seconds show as 1 day, 2
    // hours and 3 minutes, and the last 4 seconds are dropped.
    txtCountdown->SetText(LanguageMgr::Format(countdownText, left / Common::Day, left % Common::Day / Common::Hour,
                                              left % Common::Hour / Common::Min));
}

void PassPortWindow::updateExp() {
    const PassPortMgr& pass = PassPortMgr::Instance();
    const auto [level, exp] = pass.info;
    const int cost = pass.CostOf(level);
    // With maxLevel 30, level 29 shows 30 as the next, while level 30 and those above show the
    // endless sign.
    txtNextLevel->SetText(PassPortItem::LevelName(level < pass.maxLevel ? level + 1 : PassPortMgr::overflowLevel));
    txtProgress->SetText(fmt::format("{}/{}", exp, cost));
    // The casts keep the fraction: 150 of 200 gives 0.75, where integer division would give 0.
    imgProgress->SetValue(static_cast<float>(exp) / static_cast<float>(cost));
}

void PassPortWindow::updateBtnDesc() {
    btnGetAll->SetInteractable(CanClaim());
    btnBuy->SetLabel(LanguageMgr::GetValue(PassPortMgr::Instance().isBoughgt ? buyLevelsText : buyPassText));
}

void PassPortWindow::renderItem() {
    const PassPortMgr& pass = PassPortMgr::Instance();
    std::vector<int> levels;
    for (int level = 1; level <= pass.maxLevel; ++level)
        levels.push_back(level);
    levels.push_back(PassPortMgr::overflowLevel);
    dlRender->SetDataProvider<PassPortItem>(levels, &PassPortItem::updateItem);
    // Level 5 is at index 4. With maxLevel 30, the overflow row is at index 30, and the minimum
    // sends all levels from 31 on to it.
    dlRender->LocateRenderItemAtIndex(std::min(pass.getLevel() - 1, pass.maxLevel));
}

void PassPortWindow::onBtnGet() {
    PassPortMgr::Instance().getAll();
}

void PassPortWindow::onBtnTips() {
    UIManager::OpenUIWindow<CommonTipsWindow>({LanguageMgr::GetValue(rulesText), true, false, false})->setConfig({});
}

} // namespace kestrun
