/*
 * Samples a patch of ground for obstacles and tells which node lies at, nearest to or beside a
 * place. The queries read what the last UpdateGrid stored, so a search must sample first. The
 * pointers they return lead into the grid itself, where the search keeps its costs and parents.
 */
#include "fight/map/AStarGrid.h"

#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"

namespace kestrun {

void AStarGrid::WhenStarted() {
    if (const auto* circle = GetNode().TryGet<CircleShape>())
        NodeRadius = circle->radius;
}

void AStarGrid::UpdateGrid() {
    const Vec2 centre = GetNode().WorldPosition();
    const Physics& physics = Use<Physics>();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            // Half of 10 is 5, so the offsets run from -5 to 4 steps and node [5][5] is the
            // middle.
            const Vec2 pos = centre + Vec2{static_cast<float>(x - w / 2), static_cast<float>(y - h / 2)} * NodeRadius;
            // Replacing the whole item also clears the costs and parent of the last search, which
            // FindPath relies on.
            grid[x][y] = {.isWall = physics.AnyInCircle(pos, NodeRadius, WhatLayer), .pos = pos, .x = x, .y = y};
        }
    }
}

AStarGrid::NodeItem* AStarGrid::getItem(Vec2 position) {
    NodeItem* nearest = getMinDistan(position, false);
    const Vec2 offset = position - nearest->pos;
    // Nodes stand NodeRadius apart, so each one owns half of that each way.
    return std::max(std::abs(offset.x), std::abs(offset.y)) < NodeRadius / 2 ? nearest : nullptr;
}

AStarGrid::NodeItem* AStarGrid::getMinDistan(Vec2 position, bool ChekWall) {
    NodeItem* nearest = nullptr;
    for (auto& column : grid) {
        for (NodeItem& item : column) {
            if (!(ChekWall && item.isWall) &&
                (!nearest || Distance(item.pos, position) < Distance(nearest->pos, position)))
                nearest = &item;
        }
    }
    return nearest;
}

std::vector<AStarGrid::NodeItem*> AStarGrid::getNeibourhood(const NodeItem& centre) {
    std::vector<NodeItem*> neighbours;
    for (int x = std::max(centre.x - 1, 0); x <= std::min(centre.x + 1, w - 1); ++x) {
        for (int y = std::max(centre.y - 1, 0); y <= std::min(centre.y + 1, h - 1); ++y) {
            if (x != centre.x || y != centre.y)
                neighbours.push_back(&grid[x][y]);
        }
    }
    return neighbours;
}

} // namespace kestrun
