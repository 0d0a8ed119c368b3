#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace kestrun {

/// A small square of ground around an elite or a boss, sampled into free and blocked nodes for `FindPath`.
class AStarGrid final : public Component {
public:
    static constexpr int w = 10;
    static constexpr int h = 10;

    struct NodeItem {
        bool isWall = false;
        Vec2 pos;
        int x = 0;
        int y = 0;
        int gCost = 0;
        int hCost = 0;
        const NodeItem* parent = nullptr;

        int fCost() const { return gCost + hCost; }
    };

    /// Samples afresh; the middle node is where the owner stands.
    void UpdateGrid();
    /// Null if no node lies under the position.
    NodeItem* getItem(Vec2 position);
    /// The nearest node, or the nearest free one; null if there is none.
    NodeItem* getMinDistan(Vec2 position, bool ChekWall);
    std::vector<NodeItem*> getNeibourhood(const NodeItem& centre);

    /// Both the spacing of the nodes and the room that each needs. It becomes the radius of the owner's circle.
    float NodeRadius = 0.2f;
    LayerMask WhatLayer = Physics::Mask("Obstacle");

private:
    void WhenStarted() override;

    std::array<std::array<NodeItem, h>, w> grid;
};

} // namespace kestrun
