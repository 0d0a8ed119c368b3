#include "engine/render/Stage.h"

#include "engine/app/Failures.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mask.h"
#include "engine/scene/Lookahead.h"

#include <bit>
#include <limits>
#include <numeric>

namespace kestrun {
namespace {

constexpr std::uint32_t signBit = 1u << 31;
/// How far ahead of the walk the node above a drawable's is fetched: as far as its own node.
constexpr std::size_t parentLead = 6;

// Unsigned numbers in the same order as the values.
std::uint32_t Rank(int value) {
    return static_cast<std::uint32_t>(value) ^ signBit;
}

std::uint32_t Rank(float value) {
    // The sum makes a negative zero positive.
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.f);
    return bits & signBit ? ~bits : bits | signBit;
}

/// A stable radix sort, which passes over the bytes that all the keys share.
template <class T, class Key>
void SortBy(std::vector<T>& items, std::vector<T>& spare, Key keyOf) {
    std::uint32_t differing = 0;
    for (const T& item : items)
        differing |= keyOf(item) ^ keyOf(items.front());
    spare.resize(items.size());
    for (int shift = 0; shift < 32; shift += 8) {
        if ((differing >> shift & 0xff) == 0)
            continue;
        std::array<int, 256> starts{};
        for (const T& item : items)
            ++starts[keyOf(item) >> shift & 0xff];
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0);
        for (const T& item : items)
            spare[starts[keyOf(item) >> shift & 0xff]++] = item;
        items.swap(spare);
    }
}

} // namespace

void Stage::Add(Drawable& drawable) {
    if (gaps > drawables.size() / 2)
        CloseGaps();
    drawable.slot = static_cast<int>(drawables.size());
    drawables.push_back({&drawable, nullptr});
}

void Stage::Remove(Drawable& drawable) {
    drawables.at(drawable.slot) = {};
    ++gaps;
}

void Stage::CloseGaps() {
    std::erase(drawables, Place{});
    for (int i = 0; i < std::ssize(drawables); ++i)
        drawables[i].drawable->slot = i;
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

std::size_t Stage::MarkOf(const Node* node) {
    return reinterpret_cast<std::uintptr_t>(node) / alignof(std::max_align_t) % headMarkCount;
}

void Stage::GatherHeads() {
    heads.clear();
    for (const Ref<Overlay>& overlay : overlays)
        heads.push_back({&overlay->GetNode(), nullptr, inOverlay});
    for (const Ref<SortingGroup>& group : groups)
        heads.push_back({&group->GetNode(), group.Get(), {}});
    headMarks.reset();
    for (const Head& head : heads)
        headMarks[MarkOf(head.node)] = true;
}

void Stage::ListWorld(DrawList& list, const Camera& camera) {
    entries.clear();
    GatherHeads();
    EnterSeen(camera.View());
    SortEntries();

    list.Fill({}, list.VisibleArea(), camera.background);
    const DrawList::Scope scope(list);
    list.SetSpace(camera.WorldToCanvas());
    ListGroup(list, topLevel);
}

// The walk visits every drawable anyway, so it closes the gaps as it goes: then no place of the next walk's look-ahead
// is spent on a gap, and nothing need visit the drawables again for it.
void Stage::EnterSeen(const Rect& view) {
    std::size_t kept = 0;
    const auto keep = [&](Drawable& drawable, const Node* parent) {
        drawable.slot = static_cast<int>(kept);
        drawables[kept++] = {&drawable, parent};
    };
    const auto close = [&] {
        drawables.resize(kept);
        gaps = 0;
    };
    std::size_t index = 0;
    try {
        for (; index < drawables.size(); ++index) {
            LookAhead(index, drawables.size(), [&](std::size_t place) { return drawables[place].drawable; });
            if (index + parentLead < drawables.size())
                Prefetch(drawables[index + parentLead].parent, sizeof(Node));
            Drawable* drawable = drawables[index].drawable;
            if (!drawable)
                continue;
            const bool seen = drawable->Bounds().Overlaps(view);
            keep(*drawable, drawable->GetNode().Parent());
            if (!seen)
                continue;
            if (const int group = GroupAt(&drawable->GetNode()); group != inOverlay)
                Enter(*drawable, group, drawable);
        }
    } catch (...) {
        // The rest is kept unseen, so that no drawable is lost or left in two places.
        while (++index < drawables.size()) {
            if (const Place place = drawables[index]; place.drawable)
                keep(*place.drawable, place.parent);
        }
        close();
        throw;
    }
    close();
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
        const auto head = headMarks[MarkOf(node)] ? std::ranges::find(heads, node, &Head::node) : heads.end();
        if (head == heads.end())
            continue;
        if (!head->number) {
            const int outer = GroupAt(node->Parent());
            head->number = outer == inOverlay ? inOverlay : Enter(*head->group, outer, nullptr);
        }
        return *head->number;
    }
    return topLevel;
}

// From the least telling key to the most; the entries come in the order of their numbers.
void Stage::SortEntries() {
    const int lowestOrder = entries.empty() ? 0 : std::ranges::min(entries, {}, &Entry::order).order;
    SortBy(entries, spareEntries, [](const Entry& entry) { return Rank(entry.depth); });
    SortBy(entries, spareEntries, [=](const Entry& entry) { return Rank(entry.order) - Rank(lowestOrder); });
    SortBy(entries, spareEntries, [](const Entry& entry) { return Rank(entry.group) - Rank(topLevel); });
}

void Stage::ListGroup(DrawList& list, int group) const {
    const std::span members(std::ranges::equal_range(entries, group, {}, &Entry::group));
    for (std::size_t index = 0; index < members.size(); ++index) {
        LookAhead(index, members.size(), [&](std::size_t place) { return members[place].drawable; });
        const Entry& entry = members[index];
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
