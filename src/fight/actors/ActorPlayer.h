#pragma once

#include "fight/actors/ActorHero.h"

namespace kestrun {

class ActorPlayerFollow;
class BloodShow;

/// The leader: the hero that the joystick steers, and the only one that can be hurt. It lives for one fight and ticks
/// the followers that trail it.
///
/// Nodes: `traDirCursor`, `showBlood`.
class ActorPlayer final : public ActorHero {
public:
    /// Of the shapes by which monsters and pick-ups know the leader.
    static constexpr std::string_view tag = "Player";
    static constexpr std::string_view physicsLayer = "Player";
    /// The layer of its solid body, which walls stop and monsters pass through.
    static constexpr std::string_view bodyLayer = "PlayerBody";

    void Bind(Binder& layout) override;
    /// `strCardID` names the hero.
    void Init(const ActorInfo& actorInfo) override;
    void IUpdate(float dt) override;
    void DoDamage(DamageInfo& info) override;
    /// Opens the revive or the fail window. `bDeath` stays false.
    void OnDeath() override;
    void UpdateHP() override;

    /// Puts a follower, which has had its `Init`, at the end of the chain.
    void AddFollower(ActorPlayerFollow& follower);
    /// Gives every member the whole team's attack, defence, hit points and recovery. Call it once.
    void ShareTeamStats();
    /// Destroys the followers.
    void Clear();

    /// The followers' weapons keep step with the leader's initial one.
    void AddSkill(std::string_view skillID, int level);
    void SaveRestoration();
    /// `index` counts from 1.
    void BindFollowSkillState(bool state, int index, float amount);
    void Realive();

    void OnDragBegain();
    /// Call it in every frame of a drag.
    void OnMove(Vec2 direction);
    void OnDragEnd();

    /// Invulnerable.
    bool bWuDi = false;
    /// From its death until a revive.
    bool bRealiving = false;
    std::vector<Ref<ActorPlayerFollow>> vecActorPlayerFollows;

private:
    void PlayTeamAnim(std::string_view name);

    Ref<Node> traDirCursor;
    Ref<BloodShow> showBlood;
    float fPlayerHittime = 0;
    bool hasMoved = false;
};

} // namespace kestrun
