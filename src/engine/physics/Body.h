#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace kestrun {

class Shape;
struct SolverBody;

/// Lets physics move a node, which the solid shapes on it and below it then stop and push. It never turns the node.
/// Placing the node by hand takes the body there at once, and switching it off brings it to rest.
///
/// Attributes: `mass`, `gravityScale`, `drag`.
class Body final : public Component {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

    /// In the world, with the move that waits for the next step already made. The node is shown up to a step behind,
    /// so steer from here and not from the node.
    Vec2 Position() const;
    /// Jumps there, through anything.
    void SetPosition(Vec2 point);
    /// Goes there in the next step, as far as solid shapes allow. Velocity and forces count again from the step after.
    void MoveTo(Vec2 point) { MoveBy(point - Position()); }
    /// Moves add up until the next step, so `MoveBy(speed * dt)` in each frame is as fast at any frame rate.
    void MoveBy(Vec2 offset);
    /// Acts for the next step only: the velocity changes by force / mass x the step.
    void AddForce(Vec2 value) { force += value; }

    /// In units a second.
    Vec2 velocity;
    /// 0 means tiny, not immovable.
    float mass = 1;
    /// At 1 the body falls at 9.81 units a second squared.
    float gravityScale = 0;
    /// Roughly the share of its velocity that the body loses in a second.
    float drag = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Physics;

    bool WasPlacedByHand() const { return GetNode().WorldPosition() != written; }
    void AdoptPlacement();
    /// Gives the move that it has set out on, if any.
    Vec2 BeginStep(float seconds, bool isFramesFirst);
    void EndStep();
    /// Takes the node this share of the way from where it was last shown to where the body is.
    void Show(float share);
    void WriteToNode(Vec2 point);

    /// Exists once a solid shape needs it.
    SolverBody* solverBody = nullptr;
    std::vector<Shape*> carried;
    std::size_t place = 0;
    Vec2 position;
    Vec2 shown;
    /// Where the body last left its node.
    Vec2 written;
    Vec2 force;
    std::optional<Vec2> move;
    /// The scaled time at which the waiting move was first asked for.
    double moveTime = 0;
    bool isMoving = false;
    /// Whether it made a move in the last frame that had a step.
    bool isSteered = false;
    /// Whether the solver has yet to learn of `position`.
    bool hasJumped = false;
};

} // namespace kestrun
