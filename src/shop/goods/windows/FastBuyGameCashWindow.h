#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

/// Sells gem packs over whatever is on the screen, such as the offer to revive.
class FastBuyGameCashWindow final : public UIWindowBase {
public:
    void OnClickClose() override;

    /// Runs once, when the player closes the window.
    Callback<> CloseCall;
};

} // namespace kestrun
