/*
 * Fills the one banner that serves both warnings and login codes. Both kinds go through Show,
 * which ends any running timer before it replaces the contents; a login code then starts a timer
 * of its own.
 */
#include "desktop/screens/HostNotification.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kestrun {
namespace {

constexpr std::string_view warningPicture = "Icons/Menu/warning";
constexpr std::string_view messagePicture = "Icons/Menu/mail";
constexpr std::string_view loginCodeText = "@host.loginCode";
constexpr float loginCodeSeconds = 30;

} // namespace

REGISTER_CLASS(HostNotification);

void HostNotification::Bind(Binder& layout) {
    layout.Field("icon", icon);
    layout.Field("message", message);
    layout.Field("detail", detail);
    layout.Click(".", this, [this] { SetActive(false); });
}

void HostNotification::ShowWarning(std::string_view text) {
    Show(warningPicture, text, {});
}

void HostNotification::ShowLoginCode(std::string code) {
    Show(messagePicture, loginCodeText, std::move(code));
    // Has to follow Show, which would stop the new timer too.
    StartRoutine(HideLater());
}

void HostNotification::Show(std::string_view picture, std::string_view text, std::string detailText) {
    // Otherwise the timer of a code shown 20 seconds ago would hide a new warning after 10.
    StopAllRoutines();
    icon->SetPicture(picture);
    message->SetNamedText(std::string(text));
    // Tests the text before the next line moves it away.
    detail->SetActive(!detailText.empty());
    detail->SetText(std::move(detailText));
    SetActive(true);
}

Routine HostNotification::HideLater() {
    co_await Wait::RealSeconds(loginCodeSeconds);
    SetActive(false);
}

} // namespace kestrun
