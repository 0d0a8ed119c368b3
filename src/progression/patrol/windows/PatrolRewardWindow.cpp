/*
 * Shows the income as it stood when the window opened, and pays it once or, after a video, three
 * times over. Opening stores the amounts together with the collection time they count from. Paying
 * compares that time with the current one to learn whether the same income was collected in the
 * meantime, then restarts the collection time, announces it and closes the window if it is still
 * open.
 */
#include "progression/patrol/windows/PatrolRewardWindow.h"

#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/events/GlobalEvent.h"
#include "frame/time/DelayCB.h"
#include "items/RewardMgr.h"
#include "items/cells/AmountItems.h"
#include "items/cells/MaterialItem.h"
#include "progression/patrol/windows/PatrolCells.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "tables/keys/commonCfg.h"

namespace kestrun {
namespace {

constexpr int timeText = 642;
constexpr int capText = 949;
constexpr int videoFactor = 3;

} // namespace

REGISTER_CLASS(PatrolRewardWindow);

void PatrolRewardWindow::Bind(Binder& layout) {
    layout.Field("materialItem", materialItem);
    layout.Field("speedItem", speedItem);
    layout.Field("btnMulti", btnMulti);
    layout.Field("txtTime", txtTime);
    layout.Field("txtMaxTime", txtMaxTime);
    layout.Click("btnNormal", this, &PatrolRewardWindow::onBtnNormal);
    layout.Click("btnMulti", this, &PatrolRewardWindow::onBtnMutli);
}

void PatrolRewardWindow::OnOpen() {
    const PatrolMgr& patrol = PatrolMgr::Instance();
    // These amounts stay fixed while the window is open, although the time on show goes on.
    // `earnedSince` has to be read along with them, as it identifies the collection they belong
    // to.
    resources = patrol.getPatrolResources(PatrolCollectType::normal);
    earnedSince = patrol.lastCollectTime;
    ShowPatrolAmounts(materialItem, resources);
    ShowPatrolIncome(speedItem, patrol.getPatrolResourcesSpeed(patrol.patrolHeroIds));

    const std::int64_t away = patrol.SecondsSinceCollection(), cap = patrol.getPatrolMaxTime();
    const std::int64_t capsForVideo = Tables::commonCfg().Long(commonCfgKey::A1, commonCfgType::offline);
    // With a cap of 100 seconds and a setting of 3, the video is offered from 300 seconds on. The
    // first test still asks for a full cap when the setting is below 1.
    btnMulti->SetActive(away >= cap && away >= capsForVideo * cap);
    txtMaxTime->SetText(LanguageMgr::Format(capText, Common::GetTimeHHmmssFormatBySecond(cap)));
    ShowTime();
    // Once the cap is reached the time on show can no longer change, so no timer is started.
    if (away < cap)
        timer = DelayCB::CallBackOfIntervalTimer(1, {this, &PatrolRewardWindow::ShowTime});
}

void PatrolRewardWindow::OnClose() {
    // The exchange empties the handle, so closing again cannot destroy the same timer twice.
    if (timer)
        DelayCB::DestroyTimer(std::exchange(timer, {}));
}

void PatrolRewardWindow::ShowTime() {
    const PatrolMgr& patrol = PatrolMgr::Instance();
    // With a cap of 100, a clock set back to -5 shows 0 and 130 shows 100.
    const auto counted = std::clamp<std::int64_t>(patrol.SecondsSinceCollection(), 0, patrol.getPatrolMaxTime());
    txtTime->SetText(LanguageMgr::Format(timeText, Common::GetTimeHHmmssFormatBySecond(counted)));
}

void PatrolRewardWindow::onBtnMutli() {
    ADMgr::Instance().ShowWithinLimit(AdIdClass::AdOffline, {this, [this] { onGet(videoFactor); }});
}

void PatrolRewardWindow::onGet(int times) {
    PatrolMgr& patrol = PatrolMgr::Instance();
    // The main page goes on collecting during a video, and has then paid this income once.
    const bool isCollected = patrol.lastCollectTime != earnedSince;
    // If the income was collected meanwhile, a video pays 2 times instead of 3, which makes three
    // in all, and a plain tap pays 0 times.
    RewardMgr::ObtainRewards(PatrolMgr::AsRewards(resources, isCollected ? times - 1 : times), ItemPlayType::Play);
    // This follows the comparison above, which needs the old time, and precedes the event, so that
    // listeners read the new one.
    patrol.updateLastCollectTime();
    GlobalEvent::DispatchEvent(EMCommonEvent::UpdatePatrol);
    // The main page may have closed the window, on that event or during the video.
    if (IsOpen())
        OnClickClose();
}

} // namespace kestrun
