#pragma once

#include "skills/bullets/weapons/Companion.h"

namespace kestrun {

class CircleShape;

/// The force field. It hits what enters it, and all that is inside every `bulletGap` seconds, and pushes nothing away.
///
/// Nodes: `objPuTong`, `objXian` and `objMo`, its looks.
class BulletFangHuZhao final : public Companion, public ContactListener {
public:
    BulletFangHuZhao();

    void Bind(Binder& layout) override;
    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void OnTriggerEnter(Shape& other) override;

private:
    void InitEff() override { UpdateRadius(); }
    void Work(float dt) override;
    void Wake() override { fExeTime = skillCombat->bulletGap; }
    void UpdateRadius();

    Ref<CircleShape> collider;
    std::array<Ref<Shape>, 32> arrHitExp;
    float fRadius = 0;
};

} // namespace kestrun
