/*
 * Leads from the shelter's rooms to the hub. A room's tap opens its menu, and a menu button opens
 * the hub at the tab that shares the button's node name; the gate goes straight to "Recruit". The
 * methods that open the hub then close the menus, so the shelter is bare when the player returns.
 */
#include "heroes/hub/RefugePage.h"

#include "engine/ui/Button.h"
#include "heroes/hub/RefugeFuntionWindow.h"
#include "ui/framework/UIManager.h"

#include <stdexcept>

namespace kestrun {

REGISTER_CLASS(RefugePage);

namespace {

RefugeFuntionWindow& OpenHub() {
    UIManager::OpenUIWindow<RefugeFuntionWindow>();
    // The opening gives nothing if the hub is on top already.
    return *UIManager::GetUI<RefugeFuntionWindow>();
}

} // namespace

void RefugePage::Bind(Binder& layout) {
    layout.Field("menus", menus);
    // Kept in the order of `RefugeMenuEnum`, whose values `ShowMenu` uses as indices. A new menu
    // needs its place in both.
    m_MenuRoots = {layout.Require("HeroMenu"), layout.Require("BdMenu")};
    layout.Click("heroRoom", this, [this] { ShowMenu(RefugeMenuEnum::HeroMenu); });
    layout.Click("bdRoom", this, [this] { ShowMenu(RefugeMenuEnum::BdMenu); });
    layout.Click("hideMenu", this, [this] { ShowMenu(RefugeMenuEnum::None); });
    layout.Click("gate", this, [this] { ShowFuntionPanel("Recruit"); });
    // Renaming a button's node changes the tab it asks for. The name is copied into the callback
    // when the layout is bound, so a later rename has no effect.
    for (const Ref<Button>& entry : layout.Require("HeroMenu").AllInChildren<Button>())
        entry->clicked.Add(this, [this, tab = entry->GetNode().name] { ShowFuntionPanel(tab); });
    for (const Ref<Button>& entry : layout.Require("BdMenu").AllInChildren<Button>())
        entry->clicked.Add(this, [this, tab = entry->GetNode().name] { ShowBdFuntionPanel(tab); });
}

void RefugePage::ShowMenu(RefugeMenuEnum menu) {
    // `BdMenu` is 1, so index 1 is shown and index 0 hidden. `None` is -1, which matches no index
    // and hides both.
    for (int i = 0; i < std::ssize(m_MenuRoots); ++i)
        m_MenuRoots[i]->SetActive(i == static_cast<int>(menu));
    menus->SetActive(menu != RefugeMenuEnum::None);
}

void RefugePage::ShowMenu(std::string_view menu) {
    if (menu == "None")
        ShowMenu(RefugeMenuEnum::None);
    else if (menu == "HeroMenu")
        ShowMenu(RefugeMenuEnum::HeroMenu);
    else if (menu == "BdMenu")
        ShowMenu(RefugeMenuEnum::BdMenu);
    else
        throw std::invalid_argument("the shelter has no menu " + std::string(menu));
}

void RefugePage::ShowPage(RefugePageEnum page) {
    OpenHub().ShowPage(page);
    ShowMenu(RefugeMenuEnum::None);
}

void RefugePage::ShowPage(std::string_view page) {
    // An unknown name throws here, after the hub has opened and before the menu is closed.
    OpenHub().ShowPage(page);
    ShowMenu(RefugeMenuEnum::None);
}

void RefugePage::ShowFuntionPanel(const std::string& name) {
    OpenHub().ShowFuntionPanel(name);
    ShowMenu(RefugeMenuEnum::None);
}

void RefugePage::ShowBdFuntionPanel(const std::string& name) {
    OpenHub().ShowBdFuntionPanel(name);
    ShowMenu(RefugeMenuEnum::None);
}

} // namespace kestrun
