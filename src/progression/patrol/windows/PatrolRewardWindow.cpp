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
    resources = patrol.getPatrolResources(PatrolCollectType::normal);
    ShowPatrolAmounts(materialItem, resources);
    ShowPatrolIncome(speedItem, patrol.getPatrolResourcesSpeed(patrol.patrolHeroIds));

    const std::int64_t away = patrol.SecondsSinceCollection(), cap = patrol.getPatrolMaxTime();
    const std::int64_t capsForVideo = Tables::commonCfg().Long(commonCfgKey::A1, commonCfgType::offline);
    btnMulti->SetActive(away >= cap && away >= capsForVideo * cap);
    txtMaxTime->SetText(LanguageMgr::Format(capText, Common::GetTimeHHmmssFormatBySecond(cap)));
    ShowTime();
    if (away < cap)
        timer = DelayCB::CallBackOfIntervalTimer(1, {this, &PatrolRewardWindow::ShowTime});
}

void PatrolRewardWindow::OnClose() {
    if (timer)
        DelayCB::DestroyTimer(std::exchange(timer, {}));
}

void PatrolRewardWindow::ShowTime() {
    const PatrolMgr& patrol = PatrolMgr::Instance();
    const auto counted = std::clamp<std::int64_t>(patrol.SecondsSinceCollection(), 0, patrol.getPatrolMaxTime());
    txtTime->SetText(LanguageMgr::Format(timeText, Common::GetTimeHHmmssFormatBySecond(counted)));
}

void PatrolRewardWindow::onBtnMutli() {
    const AdConfigBean video(AdIdClass::AdOffline);
    if (video.IsUsedUp())
        return;
    const auto payTriple = [this, video] {
        video.AddTimes(1);
        onGet(videoFactor);
    };
    ADMgr::Instance().ShowForReward(video.Key(), {this, payTriple});
}

void PatrolRewardWindow::onGet(int times) {
    std::vector<MaterialNumModel> rewards;
    for (const auto& [material, amount] : resources)
        rewards.emplace_back(material, static_cast<int>(times * amount));
    RewardMgr::ObtainRewards(rewards, ItemPlayType::Play);
    PatrolMgr::Instance().updateLastCollectTime();
    GlobalEvent::DispatchEvent(EMCommonEvent::UpdatePatrol);
    // The main page may have closed the window, on that event or during the video.
    if (IsOpen())
        OnClickClose();
}

} // namespace kestrun
