#pragma once

#include "engine/scene/Component.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

class Button;
class Image;
class MaterialCostItem;
class StarUpPreview;
class Text;
struct UpstageDescProperty;

/// One sentence about a hero's next star.
class UpstageDescItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateDesc(const UpstageDescProperty& row);

private:
    Ref<Text> txtDesc;
    Ref<Image> imgIcon;
};

/// The growth window's second tab: the next star, for materials and spare copies of the hero.
class UpstageView final : public Component {
public:
    void Bind(Binder& layout) override;
    void refreshUI(SharedHero hero);
    /// The cost and the button alone, for when the player's materials have changed.
    void ShowCosts();

private:
    void WhenEnabled() override { canUpstage = true; }

    void updateCostList();
    void updateBtn();
    void onBtnUpstageClick();
    void upstage();
    bool HasTopStar() const;

    Ref<StarUpPreview> preview;
    Ref<UpstageDescItem> descItem;
    Ref<Node> listCost;
    Ref<MaterialCostItem> materialCost;
    Ref<MaterialCostItem> copyCost;
    Ref<Button> btnUpstage;
    Ref<Node> redPointNode;

    SharedHero info;
    /// False for a moment after a star-up.
    bool canUpstage = true;
};

} // namespace kestrun
