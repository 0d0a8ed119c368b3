#pragma once

#include "engine/render/Picture.h"
#include "fight/actors/BaseEntity.h"

#include <array>
#include <optional>

namespace kestrun {

class Sprite;

/// One pooled experience gem, which `ExpMgr` ticks. It lies until it is pulled, flies to the leader and adds its value
/// to the player's experience. Thousands may fly at once, so it keeps its own time instead of using tweens.
///
/// Attributes: `spritesType`, the pictures of the three types.
class Exp final : public BaseEntity {
public:
    void Bind(Binder& layout) override;

    /// With a `lifetime`, it starts to fade away after that many seconds unless it is pulled.
    void Init(std::string_view expType, float lyingDepth, std::optional<float> lifetime);
    /// A pull of all gems sends it straight there, and any other in a short hop first. Only the first pull counts.
    void MoveToPlayer(const Node& leader, bool all);
    void IUpdate(float dt) override;

    /// Its depth counts too.
    bool IsWithin(float range, Vec2 point) const;
    bool IsLying() const { return state == State::Lying; }
    /// Collected or faded away.
    bool IsGone() const { return state == State::Gone; }

    int iExpValue = 0;
    /// What the last test of the leader's range found.
    bool wasInRange = false;

private:
    enum class State { Lying, Hopping, Chasing, Gone };

    void Age(float dt);
    void Hop(float dt);
    void Chase(float dt);

    Ref<Sprite> spriteRenderer;
    std::array<Picture, 3> spritesType;
    State state = State::Lying;
    float depth = 0;
    /// Seconds until it starts to fade; below zero while it does.
    std::optional<float> timeLeft;
    /// Fully shown and with no lifetime, so ageing has nothing left to do. Kept here so that the thousands of lying
    /// gems need not touch their sprites each frame.
    bool settled = false;
    Vec2 hopStart;
    Vec2 hopEnd;
    float hopTime = 0;
    float chaseSpeed = 0;
};

} // namespace kestrun
