#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// Moves its node to and fro between the local points `startPosition` and `endPosition` while `move` is set.
class ObjMover final : public Component {
public:
    void Bind(Binder& layout) override;

    Vec2 startPosition;
    Vec2 endPosition;
    bool move = false;

private:
    void EachFrame() override;

    bool headsForEnd = true;
};

/// Throws its node away from a target, and lets the target pull it in. Attributes: `BeginSpeed`, `AddSpeed` (gained
/// each frame), `StopDistance`, and `TargetObj`, the id of a first target.
class VectorMoveObj final : public Component {
public:
    void Bind(Binder& layout) override;

    /// `endcall` runs when the node comes within the stop distance on its way in.
    void SetTarget(Ref<Node> target, Callback<> endcall);

private:
    void WhenEnabled() override { SetTarget(TargetObj, {}); }
    void EachFrame() override;

    Vec2 ToTarget() const { return TargetObj->WorldPosition() - GetNode().WorldPosition(); }

    float BeginSpeed = 20;
    float AddSpeed = 1;
    float StopDistance = 2;
    Ref<Node> TargetObj;
    /// In world units a second.
    Vec2 m_nowDir;
    Callback<> EndCall;
    bool IsEnd = false;
};

} // namespace kestrun
