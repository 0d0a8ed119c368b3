/*
 * Moves a plain monster, lets it be hit and makes it hurt the leader. Init reads the level's row
 * into skills and into base numbers, which the base class then applies. After that a tick takes a
 * step unless the monster is dead, stunned or frozen, or is a chaser held at the leader. Hits go
 * through TakeHit, whose stun blocks both the tick and further hits. KnockBack relies on that: its
 * push lasts because Settle, which zeroes the velocity, waits for the stun to end. Contact
 * callbacks set bStopMove and deal the touch damage.
 */
#include "fight/actors/ActorEnemy.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/actors/DamageMgr.h"
#include "fight/actors/MonsterSnap.h"
#include "fight/hud/FightSparks.h"
#include "fight/pickups/ExpMgr.h"
#include "fight/waves/ActorMgr.h"
#include "fight/waves/WaveSpawner.h"
#include "frame/audio/AudioMgr.h"
#include "skills/SkillMgr.h"
#include "skills/SkillTable.h"
#include "skills/actions/SkillActionBase.h"
#include "skills/runners/SkillAbleMonster.h"
#include "tables/keys/commonCfg.h"

namespace kestrun {
namespace {

/// A monster that blows up at its death does no harm by touch.
constexpr const char* selfDestructSkill = "ms004";
constexpr float repelPerForce = 100;
/// Next to nothing, and alike for all: a repel of 100 throws a monster back at 4 units a second for the time of its
/// stun.
constexpr float monsterMass = 0.005f;

} // namespace

REGISTER_CLASS(ActorEnemy);
REGISTER_CLASS(ActorEnemyBianFu);

void ActorEnemy::Init(const ActorInfo& actorInfo) {
    const LevelMonsterInfo* row =
        MonsterSnap::Instance().GetInfoByLLM(actorInfo.strMapID, actorInfo.iLotNum, actorInfo.strMonsterID);
    if (!row) {
        throw std::out_of_range(fmt::format("level {} has no monster {} in batch {}", actorInfo.strMapID,
                                            actorInfo.strMonsterID, actorInfo.iLotNum));
    }
    // The table's number is divided by 1000: 250 gives a stun of 0.25 seconds, and so at most four
    // hits a second.
    fHitTime = Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::hitTime) / 1000;
    bStopMove = false;
    monsterProperty = {actorInfo.iDropPercent, actorInfo.iLotNum};
    moveType = actorInfo.moveType;
    strMonsterID = actorInfo.strMonsterID;
    vFollowerOffset = actorInfo.vFollowerOffset;
    strDropExpType = row->strExpType;
    // Set either way, since a pooled monster may come back with the other move type.
    collider->isTrigger = moveType == EMMoveType::KeepDir;
    if (moveType == EMMoveType::KeepDir)
        vForward = actorInfo.vForward;

    ReadNumbers(*row);
    LearnSkills(*row);
    ActorBase::Init(actorInfo);
    Settle();
    PlayerAnim("walk");
}

void ActorEnemy::ReadNumbers(const LevelMonsterInfo& row) {
    if (row.iMonsterLv) {
        const LevelMonsterLvInfo& kind = MonsterSnap::Instance().Catalogued(strMonsterID);
        const auto level = static_cast<float>(*row.iMonsterLv);
        // Growth is added before the level multiplies: 10 and 2 at level 5 give (10 + 2) * 5 = 60.
        baseProperty.lAtk = (kind.fAtk + kind.fAtkGrow) * level;
        baseProperty.lMaxHP = (kind.fHP + kind.fHPGrow) * level;
    } else {
        baseProperty.lAtk = row.fAtk;
        baseProperty.lMaxHP = row.fHp;
    }
    baseProperty.fScale = row.fImgScale;
    baseProperty.fMoveSpeed = row.fSpeed;
}

void ActorEnemy::LearnSkills(const LevelMonsterInfo& row) {
    // A reused monster may still hold a runner, whose skills would mix with this life's.
    DropSkills();
    for (const std::string& id : row.skillIds) {
        const SkillCombat* record = SkillTable::Instance().dicAllSkillIn.Find(id, 1);
        if (!record) {
            Log::Error("怪物技能配置错误: {} 等级1", id);
            continue;
        }
        if (!skillAbleMonster)
            skillAbleMonster = GetNode().Add<SkillAbleMonster>();
        skillAbleMonster->AddSkill(SkillActionBase::Load(*record));
    }
    hurtsByTouch = !skillAbleMonster || !skillAbleMonster->IsHasSkill(selfDestructSkill);
}

void ActorEnemy::DropSkills() {
    // The member is emptied first, so Runner gives null from here on and a second call does
    // nothing.
    if (const Ref<SkillAbleMonster> runner = std::exchange(skillAbleMonster, {})) {
        runner->SetEnabled(false);
        runner->Remove();
    }
}

void ActorEnemy::CastDeathSkills() {
    if (skillAbleMonster)
        skillAbleMonster->ExeDeath();
    DropSkills();
}

SkillAble* ActorEnemy::Runner() const {
    return skillAbleMonster.Get();
}

void ActorEnemy::IUpdate(float dt) {
    if (bDeath)
        return;
    Recover();
    // Recover comes first so that the monster walks in the very frame its stun ends. Until then
    // this return also skips Settle, which would stop the knock-back, and the buffs' tick.
    if (bHiting)
        return;
    ActorBase::IUpdate(dt);
    Settle();
    if (moveType == EMMoveType::KeepDir)
        Step(dt);
    else if (!bStopMove)
        StepTowards(GameMgr::Instance().traPlayer->WorldPosition() + vFollowerOffset, dt);
}

std::span<const std::byte> ActorEnemy::TickState() const {
    const auto* start = static_cast<const std::byte*>(TickStateStart());
    // The span crosses from the base class into this one and ends with vFollowerOffset, so a new
    // field that the tick reads is covered if it is declared in between.
    return {start, reinterpret_cast<const std::byte*>(&vFollowerOffset + 1)};
}

void ActorEnemy::Recover() {
    if (EndHitRecovery())
        PlayerAnim("walk");
}

void ActorEnemy::Settle() {
    rb->mass = monsterMass;
    rb->velocity = {};
}

void ActorEnemy::StepTowards(Vec2 point, float dt) {
    if (IsFrozen())
        return;
    vForward = (point - rb->Position()).Normalized();
    Step(dt);
}

void ActorEnemy::Step(float dt) {
    if (!IsFrozen())
        rb->MoveBy(vForward * propertyResult.fMoveSpeed * dt);
}

void ActorEnemy::DoDamage(DamageInfo& info) {
    // False stands for an ignored hit and for a fatal one, so just a survivor is pushed; the fatal
    // hit has played its sound in TakeHit.
    if (!TakeHit(info))
        return;
    if (info.bRepel)
        KnockBack(info);
    const bool isShot = info.bRepel && info.damageType == EMDamageType::Bullet;
    AudioMgr::PlaySFX2D(isShot ? AudioKey::GuaiWuQiangJiAiDa : AudioKey::GuaiWuAiDa);
}

bool ActorEnemy::TakeHit(DamageInfo& info) {
    if (bDeath || bHiting || info.fDamage <= 0)
        return false;
    ActorBase::DoDamage(info);
    FightSparks::Instance().ShowHit(Position());
    // With 30 left, a hit of 30 kills, and SetHp is skipped, so this method leaves Hp() at 30.
    if (Hp() - info.fDamage <= 0) {
        AudioMgr::PlaySFX2D(AudioKey::GuaiWuAiDa);
        OnDeath();
        return false;
    }
    SetHp(Hp() - info.fDamage);
    BeginHitRecovery(fHitTime);
    PlayerAnim("shouji");
    return true;
}

void ActorEnemy::KnockBack(const DamageInfo& info) {
    // A frozen monster would slide off and then snap back to its pin.
    if (!info.sender || !info.tranHit || IsFrozen())
        return;
    const float repel = info.damageType == EMDamageType::Bullet && info.skill
                            ? SkillMgr::GetRepel(*info.sender, *info.skill)
                            : info.sender->propertyResult.fRepel;
    rb->AddForce((Position() - info.tranHit->WorldPosition()).Normalized() * (repel / repelPerForce));
}

void ActorEnemy::OnDeath() {
    if (bDeath)
        return;
    CastDeathSkills();
    GameMgr& game = GameMgr::Instance();
    game.addKillMonster(mMonsterType, strMonsterID, 1);
    ActorBase::OnDeath();
    game.AddKillCount();
    if (monsterProperty.iDropPercent >= Random::Range(0, 100))
        ExpMgr::Instance().GenarateExp(Position(), strDropExpType);
}

void ActorEnemy::OnOutside() {
    // ActorBase::OnOutside does not tell whether it acted, so without this check a monster that is
    // already dead would credit the wave as well.
    if (bDeath)
        return;
    ActorBase::OnOutside();
    ActorMgr::Instance()->Spawner().CreditCurrentWave();
}

void ActorEnemy::OnHit(Shape& other) {
    if (bDeath || !other.HasTag(ActorPlayer::tag))
        return;
    // Set before the harm is decided, so a monster that does no harm by touch, or meets a stunned
    // leader, halts too. While contact lasts, the touch is tried again at each report.
    bStopMove = true;
    const Ref<ActorPlayer> leader = GameMgr::Instance().actorPlayer;
    if (!hurtsByTouch || !leader || leader->bHiting || leader->bDeath)
        return;
    DamageInfo touch{.sender = this, .receiver = leader, .tranHit = GetNode(), .damageType = EMDamageType::Self};
    leader->DoDamage(DamageMgr::TransmitDamage(touch));
}

void ActorEnemy::OnTriggerExit(Shape& other) {
    if (other.HasTag(ActorPlayer::tag))
        bStopMove = false;
}

} // namespace kestrun
