#pragma once

#include "engine/physics/Outline.h"

#include <memory>

namespace kestrun {

class Shape;
struct SolverBody;
struct SolverFixture;

/// Whose a solver's fixture is, and what its referee needs to know of it.
struct FixtureOwner {
    Shape* shape = nullptr;
    int layer = 0;
    /// Whether the shape keeps a list of shapes that it passes through.
    bool hasExceptions = false;
};

/// Moves bodies by their velocities and keeps their solid shapes apart: the one place that knows Box2D. Bodies do not
/// spin, rub, bounce or sleep. Physics owns one; a benchmark may fill another to time the bare solve.
class Solver {
public:
    /// Is called in the middle of a step, and must not change the solver.
    class Referee {
    public:
        /// Judges a pair of shapes by their layers alone, which settles most pairs.
        virtual bool LayersMeet(int first, int second) const = 0;
        /// Judges the pairs in which a shape keeps a list of shapes that it passes through.
        virtual bool MayTouch(const Shape& first, const Shape& second) const = 0;
        virtual void OnCollision(Shape& first, Shape& second) = 0;

    protected:
        ~Referee() = default;
    };

    /// No body goes further than this in one step, in world units.
    static constexpr float longestStride = 2;

    /// Without a referee everything collides.
    explicit Solver(Referee* referee = nullptr);
    ~Solver();

    /// `swept` keeps fast bodies from jumping static shapes, and is too slow to use in every step.
    void Step(float seconds, bool swept = false);

    SolverBody* AddBody(Vec2 position);
    /// Its fixtures go with it.
    void RemoveBody(SolverBody* body);
    /// `outline` is relative to the body. With no body the fixture is static, and `outline` is in the world.
    SolverFixture* AddFixture(SolverBody* body, const Outline& outline, const FixtureOwner& owner = {});
    void RemoveFixture(SolverFixture* fixture);

    static Vec2 Position(const SolverBody* body);
    static void SetPosition(SolverBody* body, Vec2 position);
    static Vec2 Velocity(const SolverBody* body);
    /// Sets what the next step starts from.
    static void SetMotion(SolverBody* body, Vec2 velocity, float mass);

private:
    struct World;
    std::unique_ptr<World> world;
};

} // namespace kestrun
