#pragma once

#include "engine/scene/Node.h"
#include "fight/map/AStarGrid.h"

namespace kestrun {

/// Finds a short detour for an actor that an obstacle holds up, on the `AStarGrid` that it adds to its node.
class FindPath final : public Component {
public:
    /// The points to walk through, to the free node nearest the target. Empty if there is no way, or nowhere to go.
    std::vector<Vec2> FindingPath(Vec2 start, Vec2 target);
    /// A straight step costs 10 and a diagonal one 14.
    static int getDistanceNodes(const AStarGrid::NodeItem& a, const AStarGrid::NodeItem& b);

private:
    void WhenCreated() override { GetNode().GetOrAdd<AStarGrid>(); }
};

} // namespace kestrun
