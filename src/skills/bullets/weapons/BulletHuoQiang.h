#pragma once

#include "skills/bullets/weapons/WeaponBullet.h"

namespace kestrun {

class CircleShape;
class Sprite;

/// One fire of the ring. It fades in, burns what enters it and all inside every `bulletGap` seconds, and fades out. In
/// its first evolved form it heals its caster, and in its second those that it kills explode.
///
/// Nodes: one or more `spriteRenderer`, which fade.
class BulletHuoQiang final : public ContactBullet {
public:
    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) override;
    void OnTriggerEnter(Shape& other) override;
    std::optional<DamageInfo> OnHit(Node& hitedGo, bool ActiveEff = true) override;

private:
    void SetAlpha(float alpha);
    void XianEft();

    Ref<CircleShape> collider;
    std::vector<Ref<Sprite>> spriteRenderer;
    std::array<Ref<Shape>, 32> arrHitExp;
    std::array<Ref<Shape>, 32> arrHitDeath;
    float fRadius = 0;
    /// Seconds since it last burned.
    float fHitGap = 0;
    /// Until it begins to fade.
    float fDuration = 0;
    bool bEnd = false;
};

} // namespace kestrun
