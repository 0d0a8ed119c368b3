/*
 * Runs an A* search over a freshly sampled grid, from the node under the start to the free node
 * nearest the target. Costs and parents sit in the grid's nodes, while the open and closed sets
 * only point at them. The path is read back along the parents.
 */
#include "fight/map/FindPath.h"

#include <algorithm>
#include <unordered_set>

namespace kestrun {

namespace {

using NodeItem = AStarGrid::NodeItem;

constexpr int straightCost = 10;
constexpr int diagonalCost = 14;

// Leaves out the start, so a search that ends where it began gives an empty path.
std::vector<Vec2> generatePath(const NodeItem& start, const NodeItem& end) {
    std::vector<Vec2> path;
    for (const NodeItem* item = &end; item != &start; item = item->parent)
        path.push_back(item->pos);
    std::ranges::reverse(path);
    return path;
}

} // namespace

int FindPath::getDistanceNodes(const NodeItem& a, const NodeItem& b) {
    const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    // For 3 across and 1 up: one diagonal and two straight steps, 14 + 20 = 34.
    return diagonalCost * std::min(dx, dy) + straightCost * std::abs(dx - dy);
}

std::vector<Vec2> FindPath::FindingPath(Vec2 start, Vec2 target) {
    AStarGrid& grid = GetNode().Get<AStarGrid>();
    grid.UpdateGrid();
    NodeItem* first = grid.getItem(start);
    const NodeItem* last = grid.getMinDistan(target, true);
    if (!first || !last)
        return {};

    std::vector<NodeItem*> open{first};
    std::unordered_set<const NodeItem*> closed;
    while (!open.empty()) {
        // The way still to go counts double: a quick answer matters more than the shortest one.
        const auto best = std::ranges::min_element(open, {}, [](auto* item) { return item->fCost() + item->hCost; });
        const NodeItem& current = **best;
        if (&current == last)
            return generatePath(*first, current);
        // Only the pointer leaves the list; current refers to the grid's own node and stays valid.
        open.erase(best);
        closed.insert(&current);

        for (NodeItem* next : grid.getNeibourhood(current)) {
            if (next->isWall || closed.contains(next))
                continue;
            const int cost = current.gCost + getDistanceNodes(current, *next);
            // No parent means not reached yet. The start has none either, but it is closed by now.
            if (!next->parent)
                open.push_back(next);
            else if (cost >= next->gCost)
                continue;
            next->gCost = cost;
            next->hCost = getDistanceNodes(*next, *last);
            next->parent = &current;
        }
    }
    return {};
}

} // namespace kestrun
