#pragma once

#include "frame/Singleton.h"

namespace kestrun {

enum class adConfigKey;

/// Shows one rewarded video at a time; a new request replaces the last. Except with `ShowWithinLimit`, limits are the
/// caller's business: it refuses a slot that `AdConfigBean::IsUsedUp`, and on `complete` counts the view and grants.
class ADMgr final : public SingletonBase<ADMgr> {
public:
    enum class EMADState { showFailed, showSuccess, loadFailed, complete, close, onAdClick };

    /// The callback gets `complete` and `close` for a video watched to its end, only `close` for one cut short, and
    /// nothing if none could be shown. True if the player may skip videos, and it has been called already.
    bool ShowRewardVideo(adConfigKey slot, Callback<EMADState> callback);
    /// The same for a caller that cares only about `complete`.
    bool ShowForReward(adConfigKey slot, Callback<> reward);
    /// The same within the slot's daily limit: it does nothing once that is reached, and counts a complete view.
    void ShowWithinLimit(std::string_view slotId, Callback<> reward);
    /// From a request until its video closes, fails or is refused.
    bool IsBusy() const { return isBusy; }

    // Each tells the latest caller one state, and does nothing before the first request. The game stands still from a
    // "show" to a "close". The host's messages lead only to the first two.
    void OnRewardVideoRewardCallback() { Report(EMADState::complete); }
    void OnRewardVideoCloseCallback() { Report(EMADState::close); }
    void OnRewardVideoShowCallback() { Report(EMADState::showSuccess); }
    void OnRewardVideoLoadFailCallback() { Report(EMADState::loadFailed); }
    void OnRewardVideoClickCallback() { Report(EMADState::onAdClick); }
    void OnInterstitialVideoRewardCallback() { Report(EMADState::complete); }
    void OnInterstitialCloseCallback() { Report(EMADState::close); }
    void OnInterstitialShowCallback() { Report(EMADState::showSuccess); }
    void OnInterstitialLoadFailCallback() { Report(EMADState::loadFailed); }
    void OnInterstitialClickCallback() { Report(EMADState::onAdClick); }

    static void StopGame();
    static void StartGame();

private:
    void OnHostResult(const std::string& word);
    void OnClosed();
    /// Tells the caller and the tasks how the video ended.
    void Finish(bool isComplete);
    void Report(EMADState state);

    adConfigKey ADLocaltion{};
    Callback<EMADState> funCallback;
    bool isRewarded = false;
    bool isBusy = false;
};

} // namespace kestrun
