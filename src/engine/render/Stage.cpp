#include "engine/render/Stage.h"

#include "engine/app/Failures.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mask.h"

#include <limits>
#include <tuple>

namespace kestrun {

void Stage::Add(Drawable& drawable) {
    if (gaps > drawables.size() / 2)
        CloseGaps();
    drawable.slot = static_cast<int>(drawables.size());
    drawables.push_back(drawable);
}

void Stage::Remove(Drawable& drawable) {
    drawables.at(drawable.slot) = nullptr;
    ++gaps;
}

void Stage::CloseGaps() {
    std::erase(drawables, nullptr);
    for (int i = 0; i < std::ssize(drawables); ++i)
        drawables[i]->slot = i;
    gaps = 0;
}

void Stage::List(DrawList& list) {
    if (!cameras.empty())
        Guarded([&] { ListWorld(list, *cameras.back()); });
    for (const Ref<Overlay>& overlay : overlays) {
        const DrawList::Scope scope(list);
        Guarded([&] { overlay->Draw(list); });
    }
}

void Stage::ListWorld(DrawList& list, const Camera& camera) {
    entries.clear();
    enteredGroups.clear();
    for (const Ref<Overlay>& overlay : overlays)
        enteredGroups[&overlay->GetNode()] = inOverlay;

    const Rect view = camera.View();
    for (const Ref<Drawable>& handle : drawables) {
        Drawable* drawable = handle.Get();
        if (!drawable || !drawable->Bounds().Overlaps(view))
            continue;
        if (const int group = GroupAt(&drawable->GetNode()); group != inOverlay)
            Enter(*drawable, group, drawable);
    }
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.group, a.order, a.depth, a.number) < std::tie(b.group, b.order, b.depth, b.number);
    });

    list.Fill({}, list.VisibleArea(), camera.background);
    const DrawList::Scope scope(list);
    list.SetSpace(camera.WorldToCanvas());
    ListGroup(list, topLevel);
}

int Stage::Enter(const Sorted& sorted, int group, Drawable* drawable) {
    constexpr float behindAll = std::numeric_limits<float>::lowest();
    const float y = sorted.GetNode().WorldPosition().y;
    // A position that is not a number would leave the sort without an order.
    const float depth = sorted.sortByY && !std::isnan(y) ? -y : behindAll;
    const int number = static_cast<int>(entries.size());
    entries.push_back({group, sorted.sortingOrder, depth, number, drawable});
    return number;
}

int Stage::GroupAt(const Node* node) {
    for (; node; node = node->Parent()) {
        if (const auto entered = enteredGroups.find(node); entered != enteredGroups.end())
            return entered->second;
        if (const auto group = groups.find(node); group != groups.end()) {
            const int outer = GroupAt(node->Parent());
            return enteredGroups[node] = outer == inOverlay ? inOverlay : Enter(*group->second, outer, nullptr);
        }
    }
    return topLevel;
}

void Stage::ListGroup(DrawList& list, int group) const {
    for (const Entry& entry : std::ranges::equal_range(entries, group, {}, &Entry::group)) {
        if (!entry.drawable) {
            ListGroup(list, entry.number);
            continue;
        }
        const DrawList::Scope scope(list);
        if (const Mask* mask = entry.drawable->mask.Get())
            list.Clip(mask->Bounds());
        Guarded([&] { entry.drawable->Draw(list); });
    }
}

} // namespace kestrun
