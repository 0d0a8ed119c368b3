#include "engine/physics/OutlineGrid.h"

#include <numeric>

namespace kestrun {
namespace {

/// How far, in world units, an entry may extend from the centre that it is filed under.
constexpr float largestReach = 0.75f;

} // namespace

void OutlineGrid::Add(std::uint32_t id, const Outline& outline, std::uint32_t layerBit) {
    added.push_back({outline, outline.Bounds(), layerBit, id});
}

void OutlineGrid::Build() {
    std::ranges::fill(cellStarts, 0);
    for (const Entry& entry : added)
        ++cellStarts[CellOf(entry)];
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    sorted.resize(added.size());
    // Each cell's counter stands at its end, and filling the cell backwards leaves it at its start.
    for (const Entry& entry : added)
        sorted[--cellStarts[CellOf(entry)]] = entry;
}

int OutlineGrid::CellOf(const Entry& entry) {
    const Vec2 size = entry.bounds.Size();
    if (std::max(size.x, size.y) > 2 * largestReach)
        return largeCell;
    const Vec2 centre = entry.outline.centre;
    return (FloorToInt(centre.y) & (side - 1)) * side + (FloorToInt(centre.x) & (side - 1));
}

OutlineGrid::Span OutlineGrid::CellsAround(float from, float to) {
    if (!(to - from < side))
        return {0, side};
    const int first = FloorToInt(from - largestReach);
    return {first & (side - 1), std::min(FloorToInt(to + largestReach) - first + 1, side)};
}

} // namespace kestrun
