/*
 * Two components that move their own node a step each frame. `ObjMover` walks at a fixed speed and
 * swaps its goal on coming near it. `VectorMoveObj` keeps a velocity that first points away from
 * the target, bends it towards the target frame by frame, and stops on arrival with a callback.
 */
#include "ui/widgets/Movers.h"

#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/scene/Binder.h"

namespace kestrun {
namespace {

constexpr float shuttleSpeed = 4;
constexpr float turningDistance = 0.1f;
constexpr int throwSpreadDegrees = 20;

} // namespace

REGISTER_CLASS(ObjMover);
REGISTER_CLASS(VectorMoveObj);

void ObjMover::Bind(Binder& layout) {
    layout.Value("startPosition", startPosition);
    layout.Value("endPosition", endPosition);
    layout.Value("move", move);
}

void ObjMover::EachFrame() {
    if (!move)
        return;
    const Vec2 goal = headsForEnd ? endPosition : startPosition;
    GetNode().SetPosition(MoveTowards(GetNode().Position(), goal, shuttleSpeed * Time::Delta()));
    if (Distance(GetNode().Position(), goal) < turningDistance)
        headsForEnd = !headsForEnd;
}

void VectorMoveObj::Bind(Binder& layout) {
    layout.Value("BeginSpeed", BeginSpeed);
    layout.Value("AddSpeed", AddSpeed);
    layout.Value("StopDistance", StopDistance);
    if (std::string id; layout.Value("TargetObj", id))
        layout.Field(id, TargetObj);
}

// Enabling the component also comes through here, with an empty callback, so a caller's
// `SetTarget` must follow the enabling or its callback is lost.
void VectorMoveObj::SetTarget(Ref<Node> target, Callback<> endcall) {
    TargetObj = target;
    EndCall = std::move(endcall);
    IsEnd = false;
    if (!TargetObj)
        return;
    const auto turn = static_cast<float>(Random::Range(-throwSpreadDegrees, throwSpreadDegrees));
    m_nowDir = (-ToTarget().Normalized() * BeginSpeed).Rotated(turn);
}

void VectorMoveObj::EachFrame() {
    if (IsEnd || !TargetObj)
        return;
    m_nowDir += ToTarget().Normalized() * AddSpeed;
    GetNode().SetWorldPosition(GetNode().WorldPosition() + m_nowDir * Time::Delta());
    // Nearness alone isn't enough: thrown by the default speeds from 1 unit away, the node is
    // within the stop distance of 2 in its first frames but still flying off, which makes the dot
    // product negative.
    IsEnd = Dot(m_nowDir, ToTarget()) > 0 && ToTarget().Length() < StopDistance;
    if (IsEnd)
        EndCall();
}

} // namespace kestrun
