/*
 * Empties CloseCall before running it, so that a callback set meanwhile is kept.
 */
#include "shop/goods/windows/FastBuyGameCashWindow.h"

namespace kestrun {

REGISTER_CLASS(FastBuyGameCashWindow);

void FastBuyGameCashWindow::OnClickClose() {
    UIWindowBase::OnClickClose();
    std::exchange(CloseCall, {})();
}

} // namespace kestrun
