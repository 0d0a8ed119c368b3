#pragma once

#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class RefugeBaseFuntionPanel;
class SelectBtnsGroup;

enum class RefugePageEnum { HeroFuntion, BdFuntion };

/// One page of the hub: a row of tabs, and for each a panel that is named like it with "Panel" added.
class RefugeFuntionPanel final : public Component {
public:
    void Bind(Binder& layout) override;
    /// Acts as a tap on that tab.
    void ClickGroupBtn(std::string_view name);

private:
    void ShowPage(const std::string& tab);

    std::vector<Ref<RefugeBaseFuntionPanel>> FuntionPanels;
    Ref<SelectBtnsGroup> SelectGroup;
};

/// The hero hub, which the shelter's menus open at one tab of its hero page or of its skill-piece page.
class RefugeFuntionWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    /// Borrows the currency bar, also on coming back from a window that had it meanwhile.
    Routine EnterAnim() override;
    void OnClose() override;

    /// At the tab that the page was left on.
    void ShowPage(RefugePageEnum page);
    /// By the name of a `RefugePageEnum`; throws for any other.
    void ShowPage(std::string_view page);
    void ShowFuntionPanel(std::string_view name);
    void ShowBdFuntionPanel(std::string_view name);

private:
    Ref<RefugeFuntionPanel> m_Hero_RefugeFuntionPanel;
    Ref<RefugeFuntionPanel> m_Bd_RefugeFuntionPanel;
    Ref<Node> currencyBar;
};

} // namespace kestrun
