#include "server/host/PlatfromAPI.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "frame/LanguageMgr.h"
#include "frame/SettingMgr.h"
#include "server/Params.h"
#include "server/host/ChannelManager.h"
#include "server/host/Host.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {

REGISTER_CLASS(PlatfromAPI);

namespace {

constexpr std::string_view advertisingChannel = "bx-channel";
constexpr std::string_view advertisingSubChannel = "bx-ad";
constexpr std::string_view videoLoadingText = "video.loading";
constexpr std::string_view weChatPaid = "0";
constexpr std::string_view alipayPaid = "9000";

/// For the vibration settings 1 to 3.
constexpr int vibrationMilliseconds[] = {10, 30, 90};

/// In yuan.
constexpr int largestSingleReport = 128;
constexpr int shortestReportGap = 3;
constexpr int longestReportGap = 9;

/// The parts depend on the price's band alone.
std::vector<int> ReportParts(int yuan) {
    if (yuan >= 600)
        return {128, 128, 128, 128, 128, 8};
    if (yuan >= 300)
        return {128, 128, 64, 8};
    if (yuan >= 200)
        return {128, 68, 28, 18, 6};
    return {yuan};
}

Json CallHost(std::string_view method, const Host::Arguments& arguments = {}) {
    Host* host = PlatfromAPI::GetAndroid();
    return host ? host->Call(method, arguments) : Json();
}

} // namespace

Host* PlatfromAPI::GetAndroid() {
    // The first use of the host starts the bridge, so that videos are ready long before one is asked for.
    Instance();
    return App::Current().Find<Host>();
}

void PlatfromAPI::WhenStarted() {
    if (GetAndroid())
        StartRoutine(InitSdkOnceOnline());
}

Routine PlatfromAPI::InitSdkOnceOnline() {
    while (!GetAndroid()->IsNetworkReachable()) {
        Log::Warning("无网络，无法初始化SDK");
        co_await Wait::FrameEnd();
    }
    InitSdk();
}

void PlatfromAPI::InitSdk() {
    IsInitSDK = true;
    const ServerSettings& settings = Params::Settings();
    CallHost("initAds",
             {settings.advertisingAppId, settings.videoSlotId, gameTitle, advertisingChannel, advertisingSubChannel});
    CallHost("setPublicProperties", {gameTitle, Use<Device>().version});
    CallHost("initAppLog", {settings.attributionAppId, releaseChannel, false});
}

void PlatfromAPI::Receive(std::string_view message, std::string_view text) {
    const std::string firstField = Split(text, '|').front();
    if (message == Host::videoMessage)
        VedioResultCall(firstField);
    else if (message == Host::weChatMessage)
        OnPayMessage(text == weChatPaid, text, PayChannel::WEIXIN);
    else if (message == Host::alipayMessage)
        OnPayMessage(firstField == alipayPaid, firstField, PayChannel::ALIPAY);
    else
        Log::Error("PlatfromAPI:: unknown message {}", message);
}

bool PlatfromAPI::ShowVedio(Callback<const std::string&> handler) {
    if (!IsInitSDK) {
        GameTopTip::Tips(LanguageMgr::GetNamed(videoLoadingText));
        return false;
    }
    VedioResultCall = std::move(handler);
    CallHost("showAds");
    return true;
}

void PlatfromAPI::Vibrate() {
    const int level = SettingMgr::Instance().isVibrateOpen();
    if (level >= 1 && level <= std::ssize(vibrationMilliseconds))
        CallHost("VIB", {vibrationMilliseconds[level - 1]});
}

void PlatfromAPI::WinXinPay(std::string appid, std::string partnerid, std::string prepayid, std::string nonceStr,
                            std::string timeStamp, std::string package, std::string paySign) {
    CallHost("pay", {appid, partnerid, prepayid, nonceStr, timeStamp, package, paySign});
}

void PlatfromAPI::AliPay(std::string order) {
    CallHost("payV2", {std::move(order)});
}

bool PlatfromAPI::isWXAppInstalled() {
    return GetAndroid() && CallHost("isWXAppInstalled").Bool();
}

void PlatfromAPI::CheckPurchaseEvent(std::string_view name, std::string_view method, int amount) {
    if (amount <= largestSingleReport)
        return PurchaseEvent({std::string(name), std::string(method), amount});
    for (const int part : ReportParts(amount))
        PurchaeEventQueues.push_back({std::string(name), std::string(method), part});
}

void PlatfromAPI::PurchaseEvent(const PurchaseReport& report) {
    Log::Info("巨量付款回传:{} price:{}", report.name, report.amount);
    CallHost("purchaseEvent", {report.name, report.method, report.amount});
}

void PlatfromAPI::EachFrame() {
    CheckTime += Time::Delta();
    if (CheckTime <= 1)
        return;
    CheckTime -= 1;
    if (PurchaeEventQueues.empty() || Time::Elapsed() <= nextSendTime)
        return;

    const PurchaseReport report = std::move(PurchaeEventQueues.front());
    PurchaeEventQueues.pop_front();
    try {
        PurchaseEvent(report);
        nextSendTime = Time::Elapsed() + Random::Range(shortestReportGap, longestReportGap + 1);
    } catch (const std::exception& failure) {
        Log::Error("PlatfromAPI:: a purchase report was dropped: {}", failure.what());
    }
}

} // namespace kestrun
