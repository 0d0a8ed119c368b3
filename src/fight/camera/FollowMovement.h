#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// Trails another node, a little above it, and turns as it turns. It moves late in the frame, after its target has.
class FollowMovement : public Component {
public:
    Ref<Node> target;
    Vec2 offset;
    float topDistance = 2;
    /// The share of its lag that it makes up in a frame is this times the frame's seconds.
    float speed = 20;

protected:
    /// Where this frame's step towards the target leads.
    Vec2 NextPosition(Vec2 extra) const;

private:
    void EachFrameLate() override;
};

/// The link between a follower and the hero before it. It neither turns nor uses `offset`, and stops the node's body if
/// it has one.
class RigFollowMovement final : public FollowMovement {
private:
    void EachFrameLate() override;
};

/// Goes after the leader at a steady speed.
class FollowActorPlayer final : public Component {
public:
    /// Units a second.
    float speed = 15;

private:
    void EachFrameLate() override;
};

} // namespace kestrun
