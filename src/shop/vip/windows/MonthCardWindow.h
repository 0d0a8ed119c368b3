#pragma once

#include "shop/offers/windows/OfferWindow.h"

namespace kestrun {

class MonthCardItem;

/// Sells the month cards, and hands out their daily rewards.
class MonthCardWindow final : public OfferWindow {
public:
    void Bind(Binder& layout) override;
    void OnOpen() override;
    /// Borrows the currency bar; again after another offer has opened on top and sent it home.
    Routine EnterAnim() override;
    void OnClose() override;

private:
    void WhenCreated() override;
    void Redraw() override;
    void OnExtraClicked();

    Ref<MonthCardItem> m_NormalCardItem;
    Ref<MonthCardItem> m_SuperCardItem;
    Ref<MonthCardItem> m_NewSuperCardItem;
    Ref<Node> m_ExtraBtn;
    Ref<Node> currencyBar;
};

} // namespace kestrun
