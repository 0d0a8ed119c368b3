/*
 * Runs the leader through a fight: drag calls steer it, hits reach `DoDamage`, and death opens a
 * window until `Realive` puts it back on its feet. The followers sit in `vecActorPlayerFollows` in
 * chain order, and facing, animation and weapon levels are passed along that list. Set-up goes
 * `Init`, then `AddFollower` for each follower, then `ShareTeamStats`, which covers just the
 * members present at that moment. `bHiting` turns hits away during recovery, and `bRealiving`
 * keeps one death from counting twice.
 */
#include "fight/actors/ActorPlayer.h"

#include "engine/animation/Figure.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/physics/Body.h"
#include "engine/scene/Binder.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayerFollow.h"
#include "fight/camera/FollowMovement.h"
#include "fight/hud/BloodShow.h"
#include "fight/map/MapMgr.h"
#include "fight/pickups/LevelDropManager.h"
#include "frame/save/SaveMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "server/analytics/OVKProManager.h"
#include "server/host/PlatfromAPI.h"
#include "skills/SkillCombat.h"
#include "skills/buffs/Buffs.h"
#include "skills/runners/SkillAbleFollow.h"
#include "tables/keys/commonCfg.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

/// The properties of which every member carries the whole team's sum.
constexpr PropertyId teamProperties[] = {PropertyId::Atk, PropertyId::Defense, PropertyId::Hp, PropertyId::HpRecover};
constexpr float followDistance = 0.7f;
constexpr const char* reviveEffect = "effects/FX/Prefab/FX_buff_fuhuo_wudi/FX_buff_fuhuo_wudi";
constexpr const char* hurtEffect = "Effects/HeroHurt";
constexpr float hurtEffectSeconds = 0.4f;

float CommonSetting(commonCfgType column) {
    return Tables::commonCfg().Float(commonCfgKey::A1, column);
}

} // namespace

REGISTER_CLASS(ActorPlayer);

void ActorPlayer::Bind(Binder& layout) {
    layout.Field("traDirCursor", traDirCursor);
    layout.Field("showBlood", showBlood);
}

void ActorPlayer::Init(const ActorInfo& actorInfo) {
    LoadHero(actorInfo);
    // The team's properties get their stars when they are summed.
    for (int index = 0; index < propertyCount; ++index) {
        // Each property must have its stars folded in once. Those of the team are left to
        // `ShareTeamStats`; folding them here as well would count their stars twice.
        if (const auto id = static_cast<PropertyId>(index); std::ranges::count(teamProperties, id) == 0)
            propertyAddCommon.FoldStars(id, baseProperty);
    }
    ActorBase::Init(actorInfo);
    fPlayerHittime = CommonSetting(commonCfgType::playerHitTime) / 1000;
    PlayerAnim("idle");
    AddBuff(MakeBuff<ResumeBlood>(*this, 1, 1, 1));
    traDirCursor->SetActive(false);
    if (!SaveMgr::GetBool(ResumeKey::canResume))
        GiveInitialWeapon();
}

void ActorPlayer::AddFollower(ActorPlayerFollow& follower) {
    auto& link = follower.GetNode().GetOrAdd<RigFollowMovement>();
    // Read before the push, while `back()` is still the hero ahead; afterwards the follower would
    // trail itself.
    link.target = vecActorPlayerFollows.empty() ? GetNode() : vecActorPlayerFollows.back()->GetNode();
    link.topDistance = followDistance;
    vecActorPlayerFollows.push_back(follower);
    follower.TakePlace(static_cast<int>(vecActorPlayerFollows.size()));
    follower.GetNode().Get<SkillAbleFollow>().funSKillRunState = {this, &ActorPlayer::BindFollowSkillState};
}

// Sums first and writes afterwards, since writing inside the summing loop would feed a total back
// into the sum. Attacks of 100, 50 and 30, stars included, give all three members 180; a second
// call would sum those totals to 540. `ApplyBaseProperty` then carries the totals into the final
// values and fills the hit points.
void ActorPlayer::ShareTeamStats() {
    std::vector<Ref<ActorHero>> team{this};
    team.insert(team.end(), vecActorPlayerFollows.begin(), vecActorPlayerFollows.end());
    for (const PropertyId id : teamProperties) {
        const auto field = BaseProperty::BaseField(id);
        float sum = 0;
        for (const Ref<ActorHero>& member : team) {
            member->propertyAddCommon.FoldStars(id, member->baseProperty);
            sum += member->baseProperty.*field;
        }
        for (const Ref<ActorHero>& member : team)
            member->baseProperty.*field = sum;
    }
    for (const Ref<ActorHero>& member : team)
        member->ApplyBaseProperty();
}

void ActorPlayer::Clear() {
    // The list is emptied before the first follower is destroyed, so the leader keeps no reference
    // to a dying one. An entry that is already null is passed over.
    for (const Ref<ActorPlayerFollow>& follower : std::exchange(vecActorPlayerFollows, {})) {
        if (follower)
            follower->GetNode().Destroy();
    }
}

void ActorPlayer::IUpdate(float dt) {
    EndHitRecovery();
    UpdateBuffs(dt);
    for (const Ref<ActorPlayerFollow>& follower : vecActorPlayerFollows)
        follower->IUpdate(dt);
}

void ActorPlayer::OnDragBegain() {
    PlayTeamAnim("walk");
    traDirCursor->SetActive(true);
}

void ActorPlayer::OnMove(Vec2 direction) {
    // With the thumb dead centre there is nowhere to go, and the weapons still need a way to point.
    if (direction.Normalized() == Vec2{})
        return;
    vForward = direction.Normalized();
    traDirCursor->SetRotation(vForward.Angle());
    if (!std::exchange(hasMoved, true))
        OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::ShouCiYiDong);
    rb->MoveBy(vForward * propertyResult.fMoveSpeed * Time::Delta());
    Face(GetAnimTra());
    for (const Ref<ActorPlayerFollow>& follower : vecActorPlayerFollows) {
        follower->vForward = vForward;
        Face(follower->GetAnimTra());
    }
    MapMgr::Instance().generateMap();
}

void ActorPlayer::OnDragEnd() {
    PlayTeamAnim("idle");
    traDirCursor->SetActive(false);
    rb->velocity = {};
}

void ActorPlayer::PlayTeamAnim(std::string_view name) {
    PlayerAnim(name);
    for (const Ref<ActorPlayerFollow>& follower : vecActorPlayerFollows)
        follower->PlayerAnim(name);
}

void ActorPlayer::AddSkill(std::string_view skillID, int level) {
    skillAble->AddSkill(std::string(skillID), level);
    if (skillID != baseProperty.initialBd)
        return;
    for (const Ref<ActorPlayerFollow>& follower : vecActorPlayerFollows) {
        const std::string& weapon = follower->baseProperty.initialBd;
        // Up to the last plain level a follower's weapon takes the leader's level as it is; beyond
        // that, the level is looked up for each weapon by its own id.
        follower->skillAble->AddSkill(weapon, level > SkillCombat::lastPlainLevel
                                                  ? LevelDropManager::Instance().getChangeLv(weapon, true)
                                                  : level);
    }
}

void ActorPlayer::SaveRestoration() {
    skillAble->SaveRestoration();
}

void ActorPlayer::BindFollowSkillState(bool state, int index, float) {
    showBlood->SetSkillState(state, index - 1);
}

void ActorPlayer::DoDamage(DamageInfo& info) {
    if (bDeath || bHiting || bWuDi || GameMgr::Instance().bGameWin)
        return;
    // Death is settled first, so a fatal hit brings no vibration, flash or red number. With 30 hit
    // points, a hit of 30 is fatal and one of 29 leaves 1.
    if (Hp() - info.fDamage <= 0) {
        SetHp(0);
        return OnDeath();
    }
    // Defence can bring a hit to 0 or below; letting it through would raise the hit points and
    // start a recovery for nothing.
    if (info.fDamage <= 0)
        return;
    PlatfromAPI::Instance().Vibrate();
    BeginHitRecovery(fPlayerHittime);
    SetHp(Hp() - info.fDamage);
    info.bloodColor = EMBloodColor::Red;
    animator->Flash();
    PlayEffect(EffectMgr::EffectPlayInfo::Attached(hurtEffect, hurtEffectSeconds));
}

void ActorPlayer::UpdateHP() {
    if (MaxHP() == 0)
        return Log::Error("基础血量初始为0");
    showBlood->UpdateBlood(Hp() / MaxHP());
}

void ActorPlayer::OnDeath() {
    // As `bDeath` stays false, hits can still arrive at 0 hit points and come back here; the
    // exchange lets just the first open a window.
    if (std::exchange(bRealiving, true))
        return;
    const int revives = Tables::commonCfg().Int(commonCfgKey::A1, commonCfgType::reviveTime);
    UIManager::OpenUIWindow(GameMgr::Instance().mgrResume.iRealiveCount < revives ? "RealiveWindow"
                                                                                  : "GameFailedWindow");
}

void ActorPlayer::Realive() {
    // Old buffs go first, as clearing them later would take the new one too.
    RemoveBuffs();
    const float seconds = CommonSetting(commonCfgType::invincible);
    AddBuff(MakeBuff<__108>(*this, 0, seconds, 0, EffectMgr::EffectPlayInfo::Attached(reviveEffect, seconds)));
    // Without this the next death would open no window.
    bRealiving = false;
    TaskMgr::Instance().triggerTask(TaskIdStaticStr::Rebirth, {1});
    SetHp(MaxHP());
}

} // namespace kestrun
