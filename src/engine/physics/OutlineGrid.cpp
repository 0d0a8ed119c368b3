#include "engine/physics/OutlineGrid.h"

#include <numeric>

namespace kestrun {
namespace {

/// How far, in world units, an entry may extend from the centre that it is filed under.
constexpr float largestReach = 0.75f;

} // namespace

void OutlineGrid::Add(std::uint32_t id, const Outline& outline, std::uint32_t layerBit) {
    added.push_back({outline, outline.Bounds(), layerBit, id});
    addedCells.push_back(static_cast<std::uint32_t>(CellOf(added.back())));
}

void OutlineGrid::Build() {
    std::ranges::fill(cellStarts, 0);
    for (const std::uint32_t cell : addedCells)
        ++cellStarts[cell];
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    sorted.resize(added.size());
    // Each cell's counter stands at its end, and filling the cell backwards leaves it at its start.
    for (std::size_t index = 0; index < added.size(); ++index)
        sorted[--cellStarts[addedCells[index]]] = added[index];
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
