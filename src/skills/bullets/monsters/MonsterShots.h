#pragma once

#include "engine/physics/ContactListener.h"
#include "skills/bullets/FlyingObject.h"

namespace kestrun {

/// What a monster throws. It flies as far as the skill's reach and touches only the leader.
class MonsterShot : public FlyingObject, public ContactListener {
public:
    void IUpdate(float dt) override;
    void OnTriggerEnter(Shape& other) override;

protected:
    /// Sets off at the record's own speed.
    void Launch(const ExeActionInfoPtr& info, Vec2 direction);
    float DistanceFlown() const { return Distance(Position(), vFlyPos); }
    virtual void OnReachEnd() { OnFlyingComplete(); }

    float speed = 0;

private:
    Vec2 vFlyPos;
};

/// A shot of a barrage. It starts with `direction`.
class Bullet_M_DanMu final : public MonsterShot {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
};

/// A cleaver. It starts with `direction` and `splits`; one that splits bursts into a ring of `atkNum` small ones.
class Bullet_M_CaiDaoXuanZhuan final : public MonsterShot {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;

private:
    void OnReachEnd() override;

    bool bFather = false;
};

/// A homing shot. It starts with `target`, and steers until it has flown half its reach or has come close.
class Bullet_M_GenZong final : public MonsterShot {
public:
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;

private:
    void Steer();

    Ref<ActorBase> target;
    bool bFollow = false;
};

} // namespace kestrun
