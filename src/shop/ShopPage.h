#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class SelectBtn;
class SelectBtnsGroup;

/// The main scene's shop tab; the piece `ShopPage`. Each of its buttons shows the panel that has the button's name
/// followed by "Panel". It lives as long as the scene.
class ShopPage final : public Component {
public:
    static constexpr std::string_view boxPage = "Box";
    static constexpr std::string_view currencyPage = "Currency";
    static constexpr std::string_view giftPage = "GiftPageBtn";

    void Bind(Binder& layout) override;
    /// Acts as a tap on that page's button.
    void ClickPage(std::string_view name);

private:
    void WhenCreated() override;
    void ShowPanelOf(SelectBtn& button);

    Ref<SelectBtnsGroup> m_BtnsGroup;
    Ref<Node> m_Panels;
};

} // namespace kestrun
