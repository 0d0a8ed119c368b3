#pragma once

#include "fight/actors/ActorInfo.h"
#include "fight/actors/DamageInfo.h"
#include "fight/actors/IActorBase.h"

namespace kestrun {

class Body;
class BuffBase;
class Figure;
class Shape;

/// A living thing of the fight, with its picture, facing, buffs and death. It is the first component of its template's
/// root. The pool hands it out, `Init` resets it, and its death or removal takes it back, so a handle to it may
/// outlive this life and see the next.
///
/// Nodes, all optional: `figure`, `SquareShadown` and `msgPos`. Attributes: `deathEffect`, `deathEffectTime`.
class ActorBase : public IActorBase {
public:
    ActorBase();
    ~ActorBase() override;

    /// A subclass fills `baseProperty` before it calls this.
    virtual void Init(const ActorInfo& actorInfo);
    void IUpdate(float dt) override;
    void OnPause() override;
    void OnResume() override;
    /// Only shows the number; what the hit does is up to the subclass.
    virtual void DoDamage(DamageInfo& info);
    virtual void OnDeath();
    /// The actor has strayed too far from the leader.
    virtual void OnOutside();

    Vec2 Position() const { return GetNode().WorldPosition(); }

    /// If one of that id is held already, it hears of this one, which is dropped.
    void AddBuff(std::unique_ptr<BuffBase> buff);
    bool HasBuff(std::string_view buffID) const;
    /// Adds hit points, and shows the amount in green.
    void Heal(float amount);
    /// Each reason to look frozen begins and ends by itself; the look lasts while any holds.
    void SetChilled(bool begins);
    /// Holds the pose, also across a pause.
    void SetFrozen(bool value);

    /// Does nothing while the actor is inactive.
    void PlayerAnim(std::string_view name);
    /// The figure's node.
    Node& GetAnimTra() const;

    /// Given by the monster registry, and kept through every reuse.
    std::int64_t lID = 0;
    /// Counts the calls of `Init`: what outlasts a frame can tell by it whether the actor is still the same.
    int life = 0;
    EMMonsterType mMonsterType = EMMonsterType::normal;
    Vec2 vForward{1, 0};
    /// Dead or removed.
    bool bDeath = false;
    /// Recovering from a hit, and safe from the next.
    bool bHiting = false;

    Ref<Figure> animator;
    Ref<Node> traShadown;
    /// Where its numbers appear.
    Ref<Node> tranMsgPos;
    Ref<Body> rb;
    /// The shape on its own node.
    Ref<Shape> collider;

protected:
    /// The scale that `vForward` calls for; nothing while it points almost straight up or down.
    std::optional<Vec2> Facing() const;
    void UpdateBuffs(float dt);
    /// Each buff undoes what it did.
    void RemoveBuffs();
    /// Sets `bHiting` for this long. The time runs on through a pause.
    void BeginHitRecovery(float seconds);
    /// Clears `bHiting` once its time is up, and gives whether it did so now.
    bool EndHitRecovery();

    Vec2 vFront{1, 1};
    Vec2 vBack{-1, 1};

private:
    void BindBase(Binder& layout) override;

    BuffBase* FindBuff(std::string_view buffID) const;
    void SetAnimSpeed(float speed);

    std::vector<std::unique_ptr<BuffBase>> dicBuffs;
    std::string effDeath;
    float effDeathTime = 0;
    double recoveredAt = 0;
    int chills = 0;
    bool frozen = false;
};

} // namespace kestrun
