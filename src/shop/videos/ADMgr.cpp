/*
 * Runs a rewarded video from the request to the reward. ShowRewardVideo stores the caller and the
 * slot and asks the host, whose answers come back as words to OnHostResult: "verify" only marks
 * the video as earned, and "closed" pays out through OnClosed, Finish and Report. Players who may
 * skip videos go straight to Finish. The stored callback, slot and flags belong to the latest
 * request, so the order in which they are read and reset matters.
 */
#include "shop/videos/ADMgr.h"

#include "engine/app/Time.h"
#include "frame/LanguageMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "progression/tasks/TaskType.h"
#include "server/analytics/OVKProManager.h"
#include "server/host/PlatfromAPI.h"
#include "shop/videos/AdConfigBean.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/adConfig.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr std::string_view videoLoadingText = "video.loading";

void Count(OVK_User_Property property) {
    OVKProManager::Instance().SetUserProperty(property, 1, OVK_User_PropertySetType::Add);
}

const std::string& AnalyticsName(adConfigKey slot) {
    return Tables::adConfig().Text(slot, adConfigType::des);
}

} // namespace

REGISTER_CLASS(ADMgr);

bool ADMgr::ShowRewardVideo(adConfigKey slot, Callback<EMADState> callback) {
    funCallback = std::move(callback);
    ADLocaltion = slot;
    // A mark left by an earlier video must not pay for this one.
    isRewarded = false;
    // The host is not asked, so isBusy stays as it was and no click is counted, but Finish still
    // triggers the watch task.
    if (VipMgr::Instance().IsNoVedio()) {
        Finish(true);
        return true;
    }
    Count(OVK_User_Property::tolal_click_video);
    // Set before the call, so that an answer arriving during it is not overwritten.
    isBusy = true;
    if (!PlatfromAPI::Instance().ShowVedio({this, &ADMgr::OnHostResult}))
        isBusy = false;
    return false;
}

bool ADMgr::ShowForReward(adConfigKey slot, Callback<> reward) {
    return ShowRewardVideo(slot, {this, [reward](EMADState state) {
                                      if (state == EMADState::complete)
                                          reward();
                                  }});
}

void ADMgr::ShowWithinLimit(std::string_view slotId, Callback<> reward) {
    const AdConfigBean slot(slotId);
    if (slot.IsUsedUp())
        return;
    // The slot is captured by value, since the callback can outlive this function. The view is
    // counted before the reward runs, so the reward already sees the new count.
    const auto countAndReward = [slot, reward] {
        slot.AddTimes(1);
        reward();
    };
    ShowForReward(slot.Key(), {this, countAndReward});
}

void ADMgr::OnHostResult(const std::string& word) {
    // Cleared before OnClosed runs, because a caller that asks for the next video from its
    // callback sets it again.
    if (word == "error" || word == "loading" || word == "closed")
        isBusy = false;
    if (word == "shown") {
        Count(OVK_User_Property::total_show_video);
        OVKProManager::Instance().SendEvent("ad_button_start", "ad_id#2", {AnalyticsName(ADLocaltion)});
    } else if (word == "error") {
        Count(OVK_User_Property::total_loadfail_video);
    } else if (word == "loading") {
        GameTopTip::Tips(LanguageMgr::GetNamed(videoLoadingText));
    } else if (word == "verify") {
        isRewarded = true;
        Count(OVK_User_Property::total_over_video);
    } else if (word == "closed") {
        OnClosed();
    }
}

void ADMgr::OnClosed() {
    // Taken first, so that a repeated word cannot pay twice and the caller may ask for the next video at once.
    const bool isComplete = std::exchange(isRewarded, false);
    // Copied because a new request from the callback overwrites ADLocaltion, while the event below
    // concerns this video.
    const adConfigKey slot = ADLocaltion;
    Finish(isComplete);
    Count(isComplete ? OVK_User_Property::total_reward_video : OVK_User_Property::total_close_video);
    OVKProManager::Instance().SendEvent("ad_button_end", "ad_id#2.is_view_complete#1",
                                        {AnalyticsName(slot), isComplete ? 1 : 0});
    Count(OVK_User_Property::total_ad_num);
}

void ADMgr::Finish(bool isComplete) {
    if (isComplete)
        OnRewardVideoRewardCallback();
    OnRewardVideoCloseCallback();
    if (isComplete)
        TaskMgr::Instance().triggerTask(TaskIdStaticStr::WatchVideo);
}

void ADMgr::Report(EMADState state) {
    // A copy, because the caller may ask for the next video at once.
    const Callback<EMADState> caller = funCallback;
    if (!caller)
        return;
    // The clock changes before the caller is told, so on close its callback already runs at normal
    // speed. Without a caller the clock is left alone.
    if (state == EMADState::showSuccess)
        StopGame();
    else if (state == EMADState::close)
        StartGame();
    caller(state);
}

void ADMgr::StopGame() {
    Time::SetScale(0);
}

void ADMgr::StartGame() {
    Time::SetScale(1);
}

} // namespace kestrun
