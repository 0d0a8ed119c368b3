#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

enum class RefugePageEnum;

enum class RefugeMenuEnum { None = -1, HeroMenu, BdMenu };

/// The main scene's shelter tab; the piece `RefugePage`. Each of its two rooms opens a menu, whose buttons open the hub
/// at the tab that the button is named after.
class RefugePage final : public Component {
public:
    void Bind(Binder& layout) override;

    void ShowMenu(RefugeMenuEnum menu);
    /// By the name of a `RefugeMenuEnum`; throws for any other.
    void ShowMenu(std::string_view menu);

    // These open the hub.
    void ShowPage(RefugePageEnum page);
    void ShowPage(std::string_view page);
    void ShowFuntionPanel(const std::string& name);
    void ShowBdFuntionPanel(const std::string& name);

private:
    void WhenEnabled() override { ShowMenu(RefugeMenuEnum::None); }

    Ref<Node> menus;
    /// By `RefugeMenuEnum`.
    std::vector<Ref<Node>> m_MenuRoots;
};

} // namespace kestrun
