/*
 * Runs repeating skills on frame time and casts them through SkillMgr. A piece given by id is
 * either a weapon, which becomes a Cycle in vecSkillInfo or is cast at once, or a support piece,
 * whose effects go to the actor's properties. Each unpaused frame counts the cycles down, and a
 * finished one goes through Cast and StartSkill to DoSkillAction, where derived runners can add
 * their part to the context.
 */
#include "skills/runners/SkillAble.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "fight/GameMgr.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/hud/GameUI.h"
#include "frame/save/SaveMgr.h"
#include "skills/SkillMgr.h"
#include "skills/SkillTable.h"
#include "skills/actions/SkillActionBase.h"

namespace kestrun {

REGISTER_CLASS(SkillAble);

ActorBase& SkillAble::Actor() {
    if (!actorBase)
        actorBase = GetNode().Get<ActorBase>();
    return *actorBase;
}

void SkillAble::AddSkill(const std::string& skillID, int level) {
    if (!GivePiece(skillID, level))
        return;
    dicHasSkill[skillID] = level;
    GameUI::Instance().AddSkill(dicHasSkill);
}

bool SkillAble::GivePiece(const std::string& skillID, int level) {
    const SkillTable& table = SkillTable::Instance();
    if (const SkillCombat* weapon = table.dicSkillIDIn.Find(skillID, level)) {
        const auto action = SkillActionBase::Load(*weapon);
        // Must be set before AddSkill, which builds the cycle's length from it.
        action->fCDTime = SkillMgr::GetSkillCD(Actor(), *weapon);
        Log::Info("SkillAble:: 添加技能 {} 等级:{}", weapon->name, level);
        AddSkill(action);
    } else if (table.dicBuffIn.Contains(skillID)) {
        Actor().addProperty(skillID, table.dicBuffIn.At(skillID, level).effects);
        Actor().UpdateHP();
    } else {
        Log::Error("SkillAble:: bdgrow.xlsx表是否配置技能:{}", skillID);
        return false;
    }
    return true;
}

void SkillAble::AddSkill(const std::shared_ptr<SkillActionBase>& skill) {
    // This goes past StartSkill, so it casts even while the runner is switched off and leaves
    // IsRunning unchanged.
    if (skill->Skill().IsCastOnce())
        return DoSkillAction({skill, Actor(), {}});
    Cycle* cycle = FindCycle(skill->strSkillID);
    if (!cycle)
        cycle = &vecSkillInfo.emplace_back();
    // timeLeft is left alone: a replaced skill finishes the wait it is in, and a new one has none
    // and so is ready.
    cycle->action = skill;
    cycle->length = skill->fCDTime + SkillMgr::GetSkillDuration(Actor(), skill->Skill());
}

// The pointer holds only until vecSkillInfo next grows.
SkillAble::Cycle* SkillAble::FindCycle(const std::string& skillID) {
    const auto found =
        std::ranges::find_if(vecSkillInfo, [&](const Cycle& cycle) { return cycle.action->strSkillID == skillID; });
    return found == vecSkillInfo.end() ? nullptr : &*found;
}

// Lengths of skills given before the start are worked out again with the actor as it is now.
void SkillAble::WhenStarted() {
    for (Cycle& cycle : vecSkillInfo)
        cycle.length = CycleLength(*cycle.action);
}

float SkillAble::CycleLength(const SkillActionBase& action) {
    return SkillMgr::GetSkillCD(Actor(), action.Skill()) + SkillMgr::GetSkillDuration(Actor(), action.Skill());
}

void SkillAble::EachFrame() {
    if (!UpdateMgr::bIsPause())
        RunCycles();
}

void SkillAble::RunCycles() {
    for (Cycle& cycle : vecSkillInfo) {
        if (cycle.timeLeft) {
            *cycle.timeLeft -= Time::Delta();
            if (*cycle.timeLeft > 0)
                continue;
            // Worked out again each round, so a changed cooldown counts from the next cycle.
            // Overshoot is dropped: with 0.01 left, a frame of 0.02 starts a full new length, not
            // one shortened by 0.01.
            cycle.length = CycleLength(*cycle.action);
        }
        Cast(cycle, {});
    }
}

void SkillAble::Cast(Cycle& cycle, Ref<ActorBase> target) {
    // The cycle starts first, so that a cast that fails is not tried again in every frame.
    cycle.timeLeft = cycle.length;
    StartSkill({cycle.action, Actor(), target});
}

void SkillAble::StartSkill(const SkillExeInfo& exeInfo) {
    if (!Component::IsRunning())
        return;
    if (!exeInfo.self)
        throw std::invalid_argument("self");
    if (!exeInfo.exeSkill)
        throw std::invalid_argument("exeSkill");
    DoSkillAction(exeInfo);
    // Stored last, so that a cast that throws does not turn IsRunning true.
    skillExeInfo = exeInfo;
}

void SkillAble::DoSkillAction(const SkillExeInfo& exeInfo) {
    const auto context = std::make_shared<ExeActionInfo>();
    context->skillInfo = exeInfo;
    CompleteContext(*context);
    SkillMgr::DoAction(context);
}

// Only ids and levels are kept, not how far a cycle has run.
void SkillAble::SaveRestoration() const {
    SaveMgr::SetMap(ResumeKey::skills, dicHasSkill);
}

void SkillAble::LoadRestoration() {
    ActorPlayer& leader = *GameMgr::Instance().actorPlayer;
    for (const auto& [id, level] : SaveMgr::GetMap<std::string, int>(ResumeKey::skills)) {
        // A form that is cast once comes on top of the plain weapon, which goes on firing; so take the same road to it.
        if (level > SkillCombat::lastPlainLevel && SkillTable::Instance().dicSkillIDIn.Contains(id))
            leader.AddSkill(id, SkillCombat::lastPlainLevel);
        leader.AddSkill(id, level);
    }
}

} // namespace kestrun
