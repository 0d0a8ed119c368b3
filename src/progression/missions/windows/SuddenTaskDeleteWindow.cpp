/*
 * Runs the callback on a confirmation and only then closes the window, because OnClose empties the
 * callback.
 */
#include "progression/missions/windows/SuddenTaskDeleteWindow.h"

namespace kestrun {

REGISTER_CLASS(SuddenTaskDeleteWindow);

void SuddenTaskDeleteWindow::Bind(Binder& layout) {
    layout.Click("confirm", this, &SuddenTaskDeleteWindow::OnDeleClick);
    layout.Click("cancel", this, &SuddenTaskDeleteWindow::OnClickClose);
}

void SuddenTaskDeleteWindow::OnDeleClick() {
    ClickCall();
    OnClickClose();
}

} // namespace kestrun
