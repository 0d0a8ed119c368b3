/*
 * Keeps a damaging circle around the caster. Enemies are hit through two channels: OnTriggerEnter
 * as something enters, and Work in regular pulses over the whole circle. The base class drives
 * Work and stops it during a follower's rest.
 */
#include "skills/bullets/weapons/BulletFangHuZhao.h"

#include "engine/physics/Shape.h"
#include "engine/scene/Binder.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "frame/audio/AudioMgr.h"

namespace kestrun {

REGISTER_CLASS(BulletFangHuZhao);

BulletFangHuZhao::BulletFangHuZhao() {
    knocksBack = false;
    countsPenetration = false;
}

void BulletFangHuZhao::Bind(Binder& layout) {
    layout.Field(".", collider);
    layout.Field("objPuTong", looks[0]);
    layout.Field("objXian", looks[1]);
    layout.Field("objMo", looks[2]);
}

void BulletFangHuZhao::OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) {
    Companion::OnStartFly(info, o);
    AudioMgr::PlaySFX2D(AudioKey::DianCiLingYu);
    // The field's collider is told to ignore the shapes tagged as the player, so that they do not
    // count as something entering it.
    for (const Ref<Shape> shape : GameMgr::Instance().traPlayer->AllInChildren<Shape>()) {
        if (shape->HasTag(ActorPlayer::tag))
            collider->Ignore(*shape);
    }
}

void BulletFangHuZhao::OnTriggerEnter(Shape& other) {
    // The collider can still report contacts during a rest, when the field must do no harm.
    if (!IsSpent())
        OnHit(other.GetNode());
}

void BulletFangHuZhao::Work(float dt) {
    fExeTime += dt;
    if (fExeTime < skillCombat->bulletGap)
        return;
    HitEnemies(Position(), fRadius, arrHitExp);
    // `fExeTime` counts from the last pulse here, not from the launch. Wake fills it to
    // `bulletGap`, so a field that has rested pulses at once.
    fExeTime = 0;
    // Picks up a changed skill scale for the next pulse, and keeps the node's size and the hit
    // radius in step.
    UpdateRadius();
}

void BulletFangHuZhao::UpdateRadius() {
    const float scale = SkillScale();
    GetNode().SetScale(scale);
    fRadius = scale * collider->radius;
}

} // namespace kestrun
