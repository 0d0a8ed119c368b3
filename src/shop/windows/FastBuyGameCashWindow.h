#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class ShopBuyItemPanel;

/// Sells gem packs over whatever is on the screen, such as the offer to revive.
class FastBuyGameCashWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    void OnClickClose() override;

    /// Runs once, when the player closes the window.
    Callback<> CloseCall;

private:
    void WhenCreated() override;
    void OnShopping(const ObjectArray& args);

    Ref<ShopBuyItemPanel> m_Panel;
};

} // namespace kestrun
