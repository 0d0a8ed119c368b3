#pragma once

#include "engine/scene/Component.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

class Button;
class MaterialCostItem;
class Text;
class UpstageHeroItem;
enum class playerLvType;

/// One combat value of a hero, with what the next level adds; the piece `GrowthStat`. The attributes `property` and
/// `column` say which: its id, and its column in the playerLv table.
class EvolveStatItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void Show(const HeroInfo& hero);

private:
    int ValueAt(const HeroInfo& hero, int level) const;

    Ref<Text> txtValue;
    Ref<Text> txtAdd;
    Ref<Node> addImage;
    std::string property;
    playerLvType column{};
};

/// The growth window's first tab: one level, as many as can be paid for, or back to level 1 with a refund.
class EvolveView final : public Component {
public:
    void Bind(Binder& layout) override;

    // From the window's opening to its closing.
    void AddEvent();
    void RemoveEvent();
    /// Without `isUpdatePanel` the combat values stay as they are.
    void refreshUI(const std::string& id, bool isUpdatePanel);

private:
    void WhenDisabled() override;

    void updatePanel();
    /// With the red dots. It follows their recount, since an offer may sell the materials while the tab is on show.
    void ShowCosts();
    void UpdateRedPoint();
    void onBtnUpgradeClick();
    void onBtnFastUpgrade();
    void onBtnResetClick();
    void reset();
    void Celebrate();

    std::vector<Ref<EvolveStatItem>> stats;
    Ref<UpstageHeroItem> hero;
    Ref<Node> upgradeNode;
    Ref<MaterialCostItem> upgradeCost;
    Ref<MaterialCostItem> fastCost;
    Ref<Text> noFastNote;
    Ref<Button> btnReset;
    Ref<Button> btnFastUpgrade;
    std::vector<Ref<Node>> redPoints;

    SharedHero info;
    /// False while a level-up is being celebrated.
    bool canUpgrade = true;
};

} // namespace kestrun
