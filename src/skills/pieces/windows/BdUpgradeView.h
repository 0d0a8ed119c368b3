#pragma once

#include "engine/scene/Component.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

class BdExpBar;
class BdUpgradeDescItem;
class Image;
class MaterialCostItem;
class ObjectArray;
class Text;
class UpstageHeroItem;

/// The growth window's third tab, where other heroes are fed to a hero's own skill piece. The choice of heroes lasts
/// until a hero is shown anew.
class BdUpgradeView final : public Component {
public:
    void Bind(Binder& layout) override;

    // From the window's opening to its closing.
    void AddEvent();
    void RemoveEvent();
    void refreshUI(SharedHero target);

private:
    void updateSelectHeroes(const ObjectArray& args);
    void updateBdView();
    void ShowBonuses();
    void onBtnAdd();
    void onFastAdd();
    void onBtnUpgrade();
    void upgrade();

    Ref<UpstageHeroItem> hero;
    Ref<Image> iconBd;
    Ref<Text> txtDesc;
    Ref<BdUpgradeDescItem> level;
    Ref<BdExpBar> experience;
    Ref<BdUpgradeDescItem> descItem;
    Ref<MaterialCostItem> costItem;
    /// Marks a choice that would raise the level.
    Ref<Node> effectNode;
    Ref<Node> upgradeNode;

    SharedHero info;
    /// The level that the choice would reach.
    int endLv = 0;
    std::vector<std::string> addHeroIds;
};

} // namespace kestrun
