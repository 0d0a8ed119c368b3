#pragma once

#include "heroes/hub/RefugeBaseFuntionPanel.h"
#include "heroes/talents/GeniusMgr.h"

namespace kestrun {

class Animator;
class Button;
class CostItem;
class Image;
class Text;

/// One talent in the list: the level owned, what the next one gives and costs, and the button that buys it.
class GeniusItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(int group);

private:
    enum class GeniusBtnState { locked, upgrade, max };

    void WhenEnabled() override;
    void WhenDisabled() override;

    void updateCostList();
    void updateBtn();
    void onBtnUpgradeClick();

    Ref<Text> txtName;
    Ref<Text> txtDesc;
    Ref<Text> txtLv;
    Ref<Text> txtCondition;
    Ref<Image> imgIcon;
    Ref<CostItem> costItem;
    Ref<Animator> aniNode;
    Ref<Button> btnUpgrade;

    int type = 0;
    int level = 0;
    /// The level on sale, or the top one once that is owned. Null until the cell is filled.
    const GeniusMgr::GeniusConfig* nextConfig = nullptr;
    GeniusBtnState state = GeniusBtnState::locked;
    /// From a purchase until the redraw, while the cell still shows the level just bought as for sale.
    bool isCelebrating = false;
};

/// The list of talents, a panel of the hub and the piece `Talents`. It is drawn afresh whenever it is shown.
class GeniusView final : public RefugeBaseFuntionPanel {
public:
    void Bind(Binder& layout) override;
    void refreshUI();

private:
    void WhenEnabled() override { refreshUI(); }

    Ref<GeniusItem> geniusItem;
};

} // namespace kestrun
