#include "server/windows/NetWorkErrorWindowWindow.h"

#include "engine/ui/Text.h"

namespace kestrun {

REGISTER_CLASS(NetWorkErrorWindowWindow);

void NetWorkErrorWindowWindow::Bind(Binder& layout) {
    layout.Click("retry", this, &NetWorkErrorWindowWindow::OnClick);
    layout.Click("leave", this, &NetWorkErrorWindowWindow::OnLeaveClicked);
    layout.Field("leave", leaveButton);
    layout.Field("about", about);
}

void NetWorkErrorWindowWindow::OfferWayOut(Callback<> leave) {
    leaveCall = std::move(leave);
    ShowCause(true);
}

void NetWorkErrorWindowWindow::ShowCause(bool isUnreadable) {
    about->SetNamedText(isUnreadable ? "@network.unreadable" : "@network.about");
    leaveButton->SetActive(isUnreadable);
}

void NetWorkErrorWindowWindow::OnLeaveClicked() {
    OnClickClose();
    leaveCall();
}

void NetWorkErrorWindowWindow::OnClick() {
    ClickCall();
    OnClickClose();
}

} // namespace kestrun
