/*
 * Opens the strengthening window for a tapped hero unless RefuseIfBusy stops it, and ties the
 * window's CloseCall to OnFocus, so the panel hears when the player returns.
 */
#include "heroes/strengthen/StrengthenFuntionPanel.h"

#include "heroes/cells/HeroInfoItem.h"
#include "heroes/strengthen/StrengthenHeroWindow.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(StrengthenFuntionPanel);

void StrengthenFuntionPanel::OnClickItem(HeroInfoItem& card) {
    if (RefuseIfBusy(*card.Data()))
        return;
    if (const auto window = UIManager::OpenUIWindow<StrengthenHeroWindow>()) {
        window->SetInfo(card.Data()->id);
        window->CloseCall = {this, &StrengthenFuntionPanel::OnFocus};
    }
}

} // namespace kestrun
