#include "server/windows/NetWorkErrorWindowWindow.h"

namespace kestrun {

REGISTER_CLASS(NetWorkErrorWindowWindow);

void NetWorkErrorWindowWindow::Bind(Binder& layout) {
    layout.Click("retry", this, &NetWorkErrorWindowWindow::OnClick);
}

void NetWorkErrorWindowWindow::OnClick() {
    ClickCall();
    OnClickClose();
}

} // namespace kestrun
