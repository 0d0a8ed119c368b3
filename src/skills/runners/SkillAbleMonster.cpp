/*
 * Casts a monster's repeating skills at the leader and holds its death skills until ExeDeath. Each
 * cycle counts down by itself, and a monster that has barely moved may cast before its cycle has
 * run out. The check for being stuck advances inside the countdown, so both stand still while the
 * game is paused or the monster has the buff tested in EachFrame.
 */
#include "skills/runners/SkillAbleMonster.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "fight/GameMgr.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "skills/SkillCombat.h"
#include "skills/actions/SkillActionBase.h"
#include "skills/buffs/Buffs.h"

namespace kestrun {
namespace {

/// A monster that has not come this far is stuck.
constexpr float stuckRadius = 0.5f;

} // namespace

REGISTER_CLASS(SkillAbleMonster);

void SkillAbleMonster::AddSkill(const std::shared_ptr<SkillActionBase>& skill) {
    const SkillCombat& record = skill->Skill();
    if (record.IsCastAtDeath()) {
        vecDeathExe.push_back(skill);
    } else if (!record.IsCastOnce()) {
        if (FindCycle(record.skillId))
            throw std::invalid_argument(fmt::format("a monster has the skill \"{}\" twice", record.skillId));
        vecSkillInfo.push_back({skill, record.shotGap});
    }
    dicHasSkill[record.skillId] = record.level;
}

void SkillAbleMonster::ExeDeath() {
    for (const auto& skill : vecDeathExe)
        StartSkill({skill, Actor(), {}});
}

// The base version is not called, as it would replace the shotGap lengths with cooldown plus
// duration.
void SkillAbleMonster::WhenStarted() {
    vStayPos = Actor().Position();
}

void SkillAbleMonster::EachFrame() {
    if (UpdateMgr::bIsPause() || Actor().HasBuff(__102::id))
        return;
    for (Cycle& cycle : vecSkillInfo) {
        if (!cycle.timeLeft || CountDown(cycle))
            Cast(cycle, GameMgr::Instance().actorPlayer);
    }
}

bool SkillAbleMonster::CountDown(Cycle& cycle) {
    const float timeLeft = *cycle.timeLeft -= Time::Delta();
    if (!IsStay(cycle))
        return timeLeft <= 0;
    // With length 4 and perCD 0.5, a stuck monster casts once 2 seconds or less are left.
    const float skipped = cycle.length * cycle.action->Skill().perCD;
    if (timeLeft > skipped)
        return false;
    Log::Info("卡住缩减CD释放技能 cd:{}, sub:{}", timeLeft, skipped);
    return true;
}

bool SkillAbleMonster::IsStay(Cycle& cycle) {
    cycle.stayTime += Time::Delta();
    if (cycle.stayTime < cycle.action->Skill().stayTime)
        return false;
    const Vec2 position = Actor().Position();
    // stayTime is not reset here, so the monster still counts as stuck in the following frames
    // until it gets away.
    if (Distance(position, vStayPos) < stuckRadius)
        return true;
    cycle.stayTime = 0;
    vStayPos = position;
    return false;
}

} // namespace kestrun
