#pragma once

#include "fight/actors/ActorInfo.h"
#include "fight/actors/DamageInfo.h"
#include "fight/actors/IActorBase.h"
#include "skills/effects/EffectMgr.h"

namespace kestrun {

class Body;
class BuffBase;
class Figure;
class Shape;
class SkillAble;

/// A living thing of the fight, with its picture, facing, buffs and death. It is the first component of its template's
/// root. The pool hands it out, `Init` resets it, and its death or removal takes it back, so a handle to it may
/// outlive this life and see the next.
///
/// Nodes, all optional: `figure`, `SquareShadown` and `msgPos`. A child element `effDeath` describes its death effect.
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
    /// For a walk that fetches actors ahead: the list of buffs first, and its buffs once that has come.
    void FetchBuffListAhead() const;
    void FetchBuffsAhead() const;
    /// Adds hit points, and shows the amount in green.
    void Heal(float amount);
    /// Each reason to look frozen begins and ends by itself; the look lasts while any holds.
    void SetChilled(bool begins);
    /// Chills the actor, stops its skills and holds its pose, also across a pause.
    void SetFrozen(bool value);
    /// Plays it on the actor, if it names a template.
    void PlayEffect(const EffectMgr::EffectPlayInfo& effect);

    /// Does nothing while the actor is inactive.
    void PlayerAnim(std::string_view name);
    /// Lasts until the next pause or freeze begins or ends.
    void SetAnimSpeed(float speed);
    /// The figure's node.
    Node& GetAnimTra() const;

    /// Given by the monster registry, and kept through every reuse.
    std::int64_t lID = 0;
    /// Counts the calls of `Init`: what outlasts a frame can tell by it whether the actor is still the same.
    int life = 0;
    EMMonsterType mMonsterType = EMMonsterType::normal;

    Ref<Figure> animator;
    Ref<Node> traShadown;
    /// Where its numbers appear.
    Ref<Node> tranMsgPos;
    /// The shape on its own node.
    Ref<Shape> collider;

protected:
    /// The actor's skill runner, if it has one.
    virtual SkillAble* Runner() const { return nullptr; }
    /// Mirrors a node to suit `vForward`, unless that points almost straight up or down.
    void Face(Node& node) const;
    bool IsFrozen() const { return frozen; }
    void UpdateBuffs(float dt);
    /// Each buff undoes what it did.
    void RemoveBuffs();
    /// Marks the actor dead and lets its buffs undo themselves. Gives false if it was dead already.
    bool EndLife();
    /// Hands the actor back to the monster registry, which pools it.
    void Retire();
    /// Sets `bHiting` for this long. The time runs on through a pause.
    void BeginHitRecovery(float seconds);
    /// Clears `bHiting` once its time is up, and gives whether it did so now.
    bool EndHitRecovery();
    /// Where the fields that a tick reads begin.
    const void* TickStateStart() const { return &dicBuffs; }

private:
    void BindBase(Binder& layout) override;

    BuffBase* FindBuff(std::string_view buffID) const;
    void RefreshAnimSpeed();

    EffectMgr::EffectPlayInfo effDeath;
    int chills = 0;
    bool paused = false;

    // What a tick reads comes last, where the first fields of a subclass follow it: a crowd's tick mostly waits for
    // memory, and so a monster's takes two cache lines instead of six.
    std::vector<std::unique_ptr<BuffBase>> dicBuffs;
    double recoveredAt = 0;

public:
    Ref<Body> rb;
    Vec2 vForward{1, 0};

protected:
    Vec2 vFront{1, 1};
    Vec2 vBack{-1, 1};

public:
    /// Dead or removed.
    bool bDeath = false;
    /// Recovering from a hit, and safe from the next.
    bool bHiting = false;

private:
    bool frozen = false;
};

} // namespace kestrun
