/*
 * Enters components in the renderer's stage when they are enabled and takes them out when they are
 * disabled, so the lists to draw from follow the enabled state. Groups and overlays are kept in
 * plain lists that are edited here, while drawables go through the stage's `Add` and `Remove`.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Mask.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(SortingGroup);

void Sorted::Bind(Binder& layout) {
    layout.Value("order", sortingOrder);
    layout.Value("sortByY", sortByY);
}

void Sorted::CopyState(const Component& original) {
    const auto& sorted = static_cast<const Sorted&>(original);
    sortingOrder = sorted.sortingOrder;
    sortByY = sorted.sortByY;
}

void SortingGroup::WhenEnabled() {
    Use<Renderer>().GetStage().groups.push_back(this);
}

void SortingGroup::WhenDisabled() {
    std::erase(Use<Renderer>().GetStage().groups, Ref<SortingGroup>(this));
}

void Drawable::Bind(Binder& layout) {
    Sorted::Bind(layout);
    if (std::string id; layout.Value("mask", id))
        layout.Field(id, mask);
}

void Drawable::WhenEnabled() {
    Use<Renderer>().GetStage().Add(*this);
}

void Drawable::WhenDisabled() {
    Use<Renderer>().GetStage().Remove(*this);
}

void Overlay::Bind(Binder& layout) {
    layout.Value("order", order);
}

void Overlay::WhenEnabled() {
    auto& overlays = Use<Renderer>().GetStage().overlays;
    // The list stays sorted by inserting before the first overlay of a higher order, and so after
    // its equals: a new 1 among 0, 1, 3 lands just before the 3.
    overlays.insert(std::ranges::find_if(overlays, [this](auto other) { return other->order > order; }), this);
}

void Overlay::WhenDisabled() {
    std::erase(Use<Renderer>().GetStage().overlays, Ref<Overlay>(this));
}

} // namespace kestrun
