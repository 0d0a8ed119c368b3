#pragma once

#include "engine/physics/ContactListener.h"
#include "skills/bullets/FlyingObject.h"

namespace kestrun {

/// What a hero's weapon releases.
class WeaponBullet : public FlyingObject {
protected:
    /// `BeginFlight`, with the penetration that the caster has now.
    void Launch(const ExeActionInfoPtr& info);

    // The skill's figures, with the caster's bonuses as they are now.
    int SkillCount() const;
    float SkillSpeed() const;
    float SkillDuration() const;
    float SkillScale() const;

    /// Hits the monsters in the circle, as many as `buffer` holds.
    void HitEnemies(Vec2 centre, float radius, std::span<Ref<Shape>> buffer);
    /// Starts a bullet with a context of its own.
    void Shoot(const std::string& bullet, Vec2 position, float heading) const;
};

/// A bullet that hits whatever enters its trigger.
class ContactBullet : public WeaponBullet, public ContactListener {
public:
    void OnTriggerEnter(Shape& other) override;

protected:
    /// Turns by the time since the launch, anticlockwise.
    void Spin(float degreesPerSecond) { GetNode().SetRotation(degreesPerSecond * fExeTime); }

    /// The kinds that can be enhanced run their on-hit effects only when they are.
    bool runsEffects = true;
};

} // namespace kestrun
