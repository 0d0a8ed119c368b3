/*
 * Turns an angle at a steady rate and fires a bullet along it from the caster's position each time
 * the gap has passed. The base turret has no end of its own; the icicle one adds a duration.
 */
#include "skills/bullets/weapons/Turrets.h"

#include "engine/scene/Binder.h"
#include "fight/actors/ActorBase.h"

namespace kestrun {

REGISTER_CLASS(DianCiQiang_Mo_Shooter);
REGISTER_CLASS(YeDanPenSheQi_Xian_Shooter);

void Turret::Bind(Binder& layout) {
    layout.Value("objFlying", objFlying);
    layout.Value("fSpeed", fSpeed);
}

void Turret::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    BeginFlight(info);
    fShootAngle = o.angle;
    fInvaterTime = 0;
}

void Turret::IUpdate(float dt) {
    fExeTime += dt;
    // Wraps at a full turn: 350 plus 0.2 seconds at 100 degrees a second makes 370, which becomes
    // 10.
    fShootAngle = std::fmod(fShootAngle + fSpeed * dt, 360.f);
    fInvaterTime += dt;
    if (fInvaterTime >= skillCombat->bulletGap) {
        fInvaterTime = 0;
        Shoot(objFlying, Caster().Position(), fShootAngle);
    }
}

void YeDanPenSheQi_Xian_Shooter::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Turret::OnStartFly(info, o);
    fDuration = SkillDuration();
}

void YeDanPenSheQi_Xian_Shooter::IUpdate(float dt) {
    Turret::IUpdate(dt);
    if (fExeTime >= fDuration)
        OnFlyingComplete();
}

} // namespace kestrun
