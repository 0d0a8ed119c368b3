/*
 * Redraws an open window on the Shopping event; a closed one is skipped, since opening draws it
 * afresh.
 */
#include "shop/offers/windows/OfferWindow.h"

#include "frame/events/GlobalEvent.h"

namespace kestrun {

void OfferWindow::WhenCreated() {
    GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &OfferWindow::OnShopping});
}

void OfferWindow::OnShopping() {
    if (IsOpen())
        Redraw();
}

} // namespace kestrun
