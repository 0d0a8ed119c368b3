#pragma once

#include "fight/windows/FightWindow.h"

#include <vector>

namespace kestrun {

class BoxItem;
class Button;
class MaterialCostItem;
class Text;

/// Offers the cards of one level-up, of which the player takes one. A few times in each fight, a video or a price buys
/// new cards. Opened with an argument, it is the opening choice that a talent gives, and sells no new cards.
class ChooseWeaponWindow final : public FightWindow {
public:
    /// The cards of that opening choice; 0 if there is none.
    static int TalentCardCount();

    void Bind(Binder& layout) override;
    void OnOpen() override;
    void OnOpenWith(const ObjectArray& objs) override;
    /// The experience bar may be full again.
    void OnClose() override;
    Routine EnterAnim() override;
    Routine ExitAnim() override;

private:
    void updateWeaponList(int count);
    void updateChangeBdNode();
    /// Counts one change, and deals new cards.
    void changeBd();
    void onBtnAd();
    void onBtnMaterial();

    Ref<BoxItem> weaponItem;
    std::vector<Ref<BoxItem>> cards;
    Ref<Node> changeNode;
    Ref<MaterialCostItem> cost;
    Ref<Button> btnAd;
    Ref<Button> btnMaterial;
    Ref<Text> txtLeftTimes;
};

} // namespace kestrun
