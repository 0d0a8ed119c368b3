/*
 * Shows a message whose button closes the window and then runs the stored callback.
 */
#include "ui/tips/TipsConfirmWindow.h"

#include "engine/ui/Text.h"

namespace kestrun {

REGISTER_CLASS(TipsConfirmWindow);

void TipsConfirmWindow::Bind(Binder& layout) {
    layout.Field("m_Tips", m_Tips);
    layout.Click("ok", this, &TipsConfirmWindow::OnClick);
}

void TipsConfirmWindow::SetInfo(std::string tips, Callback<> clickcall) {
    m_Tips->SetText(std::move(tips));
    OkCall = std::move(clickcall);
}

void TipsConfirmWindow::OnClick() {
    // Emptied before the call, so a second click finds nothing to run and a `SetInfo` made by the
    // callback isn't wiped afterwards.
    const Callback<> call = std::exchange(OkCall, {});
    OnClickClose();
    call();
}

} // namespace kestrun
