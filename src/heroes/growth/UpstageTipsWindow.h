#pragma once

#include "heroes/HeroInfo.h"
#include "ui/framework/UIWindowBase.h"

namespace kestrun {

class Button;
class Image;
class MaterialBgItem;
class ScrollView;
class StarUpPreview;
class Text;
class UpstageDescItem;
struct UpstageTipsDesc;

/// One line of the star-up table: a value before and after.
class UpstageTipsDescItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateDesc(const UpstageTipsDesc& row);

private:
    Ref<Image> imgIcon;
    Ref<Text> txtName;
    Ref<Text> txtCur;
    Ref<Text> txtNext;
};

/// Asks before a star-up, and lists on two tabs what it changes. It can be confirmed only if the cost is held.
class UpstageTipsWindow final : public UIWindowBase {
public:
    void Bind(Binder& layout) override;
    /// For a hero below its top star. `confirmed` runs after the window has closed.
    void setInfo(SharedHero hero, Callback<> confirmed);

private:
    enum class UpstageTipsViewState { property, skill };

    void updateCostList();
    void ShowTab(UpstageTipsViewState stage);
    void onBtnConfirm();

    Ref<StarUpPreview> preview;
    Ref<Text> txtName;
    Ref<Text> txtLevel;
    Ref<ScrollView> listDesc;
    Ref<UpstageTipsDescItem> descItem;
    Ref<UpstageDescItem> teamSkillItem;
    Ref<MaterialBgItem> materialCost;
    Ref<MaterialBgItem> copyCost;
    Ref<Button> btnProperty;
    Ref<Button> btnSkill;
    Ref<Button> btnConfirm;
    Ref<Node> shortNote;
    std::string spSelected;
    std::string spUnSelected;

    SharedHero info;
    Callback<> callBack;
};

} // namespace kestrun
