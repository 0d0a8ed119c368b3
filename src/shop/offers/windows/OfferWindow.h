#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

/// A window that sells something, and so draws itself when it opens and again after every purchase while it is open.
class OfferWindow : public UIWindowBase {
public:
    void OnOpen() override { Redraw(); }

protected:
    virtual void Redraw() = 0;
    void WhenCreated() override;

private:
    void OnShopping();
};

} // namespace kestrun
