#pragma once

#include "engine/scene/Component.h"
#include "frame/common/GameCommon.h"

namespace kestrun {

class Image;
class Text;

/// One choice of the sort menu.
class SortHeroBtn final : public Component {
public:
    void Bind(Binder& layout) override;
    /// The name of its text.
    const std::string& Label() const { return label; }

    HeroSortType type = HeroSortType::quality;
    Callback<HeroSortType> clickCall;

private:
    std::string label;
};

/// The drop-down menu that picks the order of a hero list; the piece `SortMenu`. Its owner does the sorting.
class SortHeroItem final : public Component {
public:
    void Bind(Binder& layout) override;
    /// Shows `type` as chosen, with the menu closed.
    void initView(HeroSortType type);

    /// Also called when the order in use is picked again.
    Callback<HeroSortType> clickCall;

private:
    void onItemClick(HeroSortType type);
    void updateCurSelectType(HeroSortType type);
    void SetOpen(bool open);

    Ref<Image> imgBg;
    Ref<Text> txtDesc;
    Ref<Node> listView;
    std::vector<Ref<SortHeroBtn>> choices;
    std::string spSelected;
    std::string spUnselected;
};

} // namespace kestrun
