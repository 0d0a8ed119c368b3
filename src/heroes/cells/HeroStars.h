#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Image;

/// One place in a hero's row of stars.
class HeroStarItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateItem(bool isShowStar, bool isMaxStar);

private:
    Ref<Image> iconStar;
    std::string spNormalStar;
    std::string spMaxStar;
    float maxStarScale = 1;
};

/// A hero's stars: a place for each ordinary star of its quality, or one special star at the final grade. It is the
/// piece `HeroStars`.
class HeroStarRow final : public Component {
public:
    void Bind(Binder& layout) override;
    void Show(int quality, int star);

private:
    Ref<HeroStarItem> starItem;
};

/// Stars behind a row of stars, given as text: "3" shows three, and "3.5" the grey ones too. Its layout has the nodes
/// `star` and `GrayStars`.
class StarBg final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(std::string_view starstr);

private:
    std::vector<Ref<Node>> Stars;
    Ref<Node> GrayStars;
};

} // namespace kestrun
