/*
 * Alternates between an open window, in which the inherited cycles run, and a pause, in which they
 * stand still. StartSkill opens the window, EachFrame counts it down and closes it, and a delayed
 * call to StartSkill opens the next, so the two keep each other going until the fight stops.
 */
#include "skills/runners/SkillAbleFollow.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/routines/Invocations.h"
#include "fight/GameMgr.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorPlayerFollow.h"
#include "skills/SkillTable.h"

namespace kestrun {

REGISTER_CLASS(SkillAbleFollow);

ActorPlayerFollow& SkillAbleFollow::Follower() const {
    return GetNode().Get<ActorPlayerFollow>();
}

void SkillAbleFollow::AddSkill(const std::string& skillID, int level) {
    // Unlike the leader, a follower does not pass over a level that its weapon lacks: the look-up throws.
    if (const SkillIndex& weapons = SkillTable::Instance().dicSkillIDIn; weapons.Contains(skillID))
        weapons.At(skillID, level);
    GivePiece(skillID, level);
    dicHasSkill[skillID] = level;
}

void SkillAbleFollow::WhenStarted() {
    SkillAble::WhenStarted();
    StartSkill();
}

void SkillAbleFollow::StartSkill() {
    // Returning here also leaves no later call behind, which ends the chain of windows.
    if (!GameMgr::bGameRunning())
        return;
    if (!GetNode().TryGet<ActorPlayerFollow>())
        return Log::Error("为什么为null?");
    for (Cycle& cycle : vecSkillInfo)
        cycle.timeLeft.reset();
    bDuration = true;
    fDurationTime = Follower().fDuration;
    funSKillRunState(true, Follower().iFollowIndex, 1);
}

void SkillAbleFollow::EachFrame() {
    if (!bDuration || UpdateMgr::bIsPause())
        return;
    fDurationTime -= Time::Delta();
    if (fDurationTime > 0)
        return RunCycles();
    bDuration = false;
    // The wait counts from the closing: with fDuration 4 and fCD 6, a window opens about every 10
    // seconds if the game is not paused.
    Invocations::Invoke(Follower().fCD, {this, [this] { StartSkill(); }});
    funSKillRunState(false, Follower().iFollowIndex, 1);
}

void SkillAbleFollow::CompleteContext(ExeActionInfo& context) const {
    context.bFollow = true;
    context.fDuration = Follower().fDuration;
    context.fCD = Follower().fCD;
}

} // namespace kestrun
