/*
 * Plays the phone's part for the game: videos and payments are simulated on screens, and a fixed
 * list of other methods is logged. Call picks the action by method name, while the outcome of a
 * video or payment goes out through Send. A video waits for the next Receive phase to start and is
 * then moved on in each Input phase; a payment waits in its sheet until the player answers. The
 * screens are instantiated together on first need and kept.
 */
#include "desktop/DesktopHost.h"

#include "desktop/screens/HostNotification.h"
#include "desktop/screens/HostVideo.h"
#include "desktop/screens/PaymentSheet.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/base/Strings.h"
#include "engine/scene/Templates.h"

#include <algorithm>

namespace kestrun {

/// A wallet's name, the message in which it answers, and its result codes.
struct DesktopHost::Wallet {
    // A text's name, not the words to show. Wallet holds views and bare pointers, so what they
    // point to must outlive any copy of it.
    std::string_view nameText;
    std::string_view message;
    const char* paid;
    const char* cancelled;
    const char* failed;
};

namespace {

constexpr std::string_view screensTemplate = "Host/HostScreens";
constexpr std::string_view paymentRefusedText = "@host.paymentRefused";
// Counted from zero, so the order is the sixth argument of "pay".
constexpr std::size_t weChatPackageArgument = 5;

// These return an empty result after being logged. A method that is neither here nor handled in
// Call makes it throw.
constexpr std::string_view loggedMethods[] = {"initAds",       "setPublicProperties", "initAppLog",   "VIB",
                                              "purchaseEvent", "MrvTrackEvent",       "MrvUserLogin", "MrvUserSet",
                                              "MrvUserAdd",    "MrvUserSetOnce"};

/// The local payment server names the price among the order's "name=value" pairs.
std::string AmountOf(std::string_view order) {
    // From "id=7&total_amount=6.00" this gives "6.00". An order without the field gives an empty
    // text.
    constexpr std::string_view field = "total_amount=";
    for (const std::string& pair : Split(order, '&')) {
        if (pair.starts_with(field))
            return pair.substr(field.size());
    }
    return {};
}

} // namespace

template <class Screen>
Screen& DesktopHost::Find() {
    if (!screens) {
        screens = Instantiate(screensTemplate);
        screens->persistent = true;
    }
    // A screen is looked up by its registered class name, so its node in the template has to go by
    // that name.
    return screens->At(ClassRegistry::NameOf(typeid(Screen))).template Get<Screen>();
}

HostNotification& DesktopHost::Notification() {
    return Find<HostNotification>();
}

Json DesktopHost::Call(std::string_view method, const Arguments& arguments) {
    if (method == "GetRewardVedioIsReady")
        return 1;
    if (method == "isWXAppInstalled")
        return true;

    // Just a note for OnPhase, so that the video's messages are not sent while the caller is still
    // inside Call.
    if (method == "showAds")
        videoWanted = true;
    else if (method == "pay")
        Pay({"@pay.weChat", weChatMessage, "0", "-2", "-1"}, arguments.at(weChatPackageArgument).Text());
    else if (method == "payV2")
        Pay({"@pay.alipay", alipayMessage, "9000|paid", "6001|cancelled", "4000|refused"}, arguments.at(0).Text());
    else if (std::ranges::count(loggedMethods, method) > 0)
        Log::Info("Host:: {} {}", method, Json::Array(arguments).Write());
    else
        throw std::invalid_argument(fmt::format("the host has no method \"{}\"", method));
    return {};
}

void DesktopHost::OnPhase(Phase phase) {
    // The exchange runs in the Receive phase alone, so other phases leave the request standing.
    // Several requests before it start one video.
    if (phase == Phase::Receive && std::exchange(videoWanted, false))
        StartVideo();
    else if (phase == Phase::Input && screens)
        Find<HostVideo>().Advance(Time::UnscaledDelta());
    Host::OnPhase(phase);
}

void DesktopHost::StartVideo() {
    Send(videoMessage, "shown");
    Find<HostVideo>().Play({this, &DesktopHost::EndVideo});
    App::Current().SetSuspended(true);
}

// Lifts the suspension before the game gets the messages. A watched video sends "verify" and then
// "closed", a skipped one just "closed".
void DesktopHost::EndVideo(bool watched) {
    App::Current().SetSuspended(false);
    if (watched)
        Send(videoMessage, "verify");
    Send(videoMessage, "closed");
}

void DesktopHost::Pay(const Wallet& wallet, std::string_view order) {
    if (!simulatesPayments) {
        Notification().ShowWarning(paymentRefusedText);
        Send(wallet.message, wallet.failed);
        return;
    }
    // The callback copies the wallet, because the caller's temporary is gone by the time the
    // player answers.
    Find<PaymentSheet>().Show(
        wallet.nameText, AmountOf(order),
        {this, [this, wallet](bool paid) { Send(wallet.message, paid ? wallet.paid : wallet.cancelled); }});
}

} // namespace kestrun
