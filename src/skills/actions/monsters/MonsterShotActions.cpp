/*
 * Gives monsters their thrown and fired attacks: a burst of cleavers, turning fans of shots and a
 * stream of homing shots. Bind reads the bullet's key, Do stores it in the shared `objFly`, and
 * TakeAtCaster reads it from there to create a bullet at the caster, which OnStartFly then
 * launches. Do must therefore set `objFly` before the first bullet is taken, and delayed shots
 * rely on it staying set.
 */
#include "skills/actions/monsters/MonsterShotActions.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "skills/Heading.h"
#include "skills/bullets/BulletMgr.h"
#include "skills/bullets/FlyingObject.h"

namespace kestrun {
namespace {

constexpr float cleaverJitter = 0.5f;

FlyingObject& TakeAtCaster(const ExeActionInfo& exeInfo) {
    return BulletMgr::Instance()->GenarateBullet(exeInfo.objFly, exeInfo.Caster().Position());
}

} // namespace

REGISTER_CLASS(SkillAction_M_CaiDaoXuanZhuan);
REGISTER_CLASS(SkillAction_M_CaiDaoZheFan);
REGISTER_CLASS(SkillAction_M_DanMu);
REGISTER_CLASS(SkillAction_M_GenZong);

void MonsterShotAction::Bind(Binder& asset) {
    asset.Value("objFlying", objFlying);
}

void SkillAction_M_CaiDaoXuanZhuan::Do(const ExeActionInfoPtr& exeInfo) {
    exeInfo->objFly = objFlying;
    const Vec2 forward = exeInfo->Caster().vForward;
    for (int i = 0; i < Skill().bulletNum; ++i) {
        FlyingObject& cleaver = TakeAtCaster(*exeInfo);
        cleaver.GetNode().SetScale(1);
        cleaver.OnStartFly(exeInfo, {.direction = i == 0 ? forward : Jittered(forward, cleaverJitter), .splits = true});
    }
}

void SkillAction_M_DanMu::Bind(Binder& asset) {
    MonsterShotAction::Bind(asset);
    asset.Value("fAdd", fAdd);
}

void SkillAction_M_DanMu::Do(const ExeActionInfoPtr& exeInfo) {
    exeInfo->objFly = objFlying;
    const std::vector<std::string> angles = Skill().Parameters();
    const int arc = ParseInt(angles.at(0));
    const int step = ParseInt(angles.at(1));
    // The third field is optional, while a missing first or second makes `at` throw. With a turn
    // of 10, the third fan (`volley` 2) is rotated by 20 degrees.
    const int turn = angles.size() > 2 ? ParseInt(angles[2]) : 0;
    for (int volley = 0; volley < Skill().atkNum; ++volley)
        Later(exeInfo, Skill().bulletGap * static_cast<float>(volley),
              [=, this] { FireVolley(exeInfo, arc, step, turn * volley); });
}

void SkillAction_M_DanMu::FireVolley(const ExeActionInfoPtr& exeInfo, int arc, int step, int turn) const {
    const float reference = HeadingOf(exeInfo->Caster().vForward) + 90 + fAdd;
    // A step of 0 gives no shots instead of a division by zero. An arc of 60 with a step of 15
    // gives 4 shots, at 30, 15, 0 and -15 degrees from the reference, plus the turn.
    const int count = step == 0 ? 0 : arc / step;
    for (int i = 0; i < count; ++i) {
        const float heading = reference + static_cast<float>(turn + arc / 2 - i * step);
        TakeAtCaster(*exeInfo).OnStartFly(exeInfo, {.direction = FromHeading(heading)});
    }
}

void SkillAction_M_GenZong::Do(const ExeActionInfoPtr& exeInfo) {
    exeInfo->objFly = objFlying;
    // The target is looked up when a shot leaves, not when the skill starts.
    for (int shot = 0; shot < Skill().atkNum; ++shot)
        Later(exeInfo, Skill().bulletGap * static_cast<float>(shot),
              [exeInfo] { TakeAtCaster(*exeInfo).OnStartFly(exeInfo, {.target = GameMgr::Instance().actorPlayer}); });
}

} // namespace kestrun
