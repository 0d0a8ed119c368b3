#include "heroes/cells/SortHeroItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>

namespace kestrun {

REGISTER_CLASS(SortHeroItem);

namespace {

/// By `HeroSortType`: the id of its button, and the end of its text's name.
constexpr std::array orderNames{"quality", "star", "level"};

} // namespace

void SortHeroItem::Bind(Binder& layout) {
    layout.Field("btnSelect", imgBg);
    layout.Field("txtDesc", txtDesc);
    layout.Field("listView", listView);
    layout.Value("spSelected", spSelected);
    layout.Value("spUnselected", spUnselected);
    layout.Click("btnSelect", this, [this] { SetOpen(!listView->IsActiveSelf()); });
    for (std::size_t order = 0; order < orderNames.size(); ++order)
        layout.Click(orderNames[order], this, [this, order] { onItemClick(static_cast<HeroSortType>(order)); });
}

void SortHeroItem::initView(HeroSortType type) {
    updateCurSelectType(type);
    SetOpen(false);
}

void SortHeroItem::onItemClick(HeroSortType type) {
    initView(type);
    clickCall(type);
}

void SortHeroItem::updateCurSelectType(HeroSortType type) {
    txtDesc->SetNamedText(std::string("@heroSort.") + orderNames.at(static_cast<std::size_t>(type)));
}

void SortHeroItem::SetOpen(bool open) {
    listView->SetActive(open);
    imgBg->SetPicture(open ? spSelected : spUnselected);
}

} // namespace kestrun
