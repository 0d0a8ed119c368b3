/*
 * Gives elites and bosses their own tick, which ignores the stun. They chase the leader, and once
 * they have hardly moved for a while they follow a found path until it ends or its time is up,
 * then chase again. Settle zeroes their velocity in each tick, so no push builds up. The two kinds
 * part at death: an elite is retired at once and leaves rewards, while a boss is counted first,
 * lies for a while and is retired by a delayed call.
 */
#include "fight/actors/ActorEnemyHunter.h"

#include "engine/app/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Binder.h"
#include "fight/FightInfo.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/hud/BloodShow.h"
#include "fight/map/FindPath.h"
#include "fight/pickups/DropItem.h"
#include "fight/pickups/LevelDropManager.h"
#include "fight/pickups/SpecialBox.h"
#include "fight/waves/ActorMgr.h"
#include "frame/time/DelayCB.h"
#include "server/analytics/OVKProManager.h"

namespace kestrun {
namespace {

// It is stuck once it has stayed this near to one spot for this long.
constexpr float stuckDistance = 0.5f;
constexpr float stuckSeconds = 2;
constexpr float longestDetourSeconds = 2;
constexpr float waypointReach = 0.1f;
/// How far inside the culling distance a straggler is put back.
constexpr float returnMargin = 2;
/// Along each axis.
constexpr float dropScatter = 2;
constexpr float bossDeathSeconds = 2.1f;

} // namespace

REGISTER_CLASS(ActorEnemyElite);
REGISTER_CLASS(ActorEnemyBoss);

void ActorEnemyHunter::Init(const ActorInfo& actorInfo) {
    aStar = GetNode().GetOrAdd<FindPath>();
    ActorEnemy::Init(actorInfo);
}

void ActorEnemyHunter::IUpdate(float dt) {
    if (bDeath)
        return;
    Recover();
    Settle();
    if (moveType == EMMoveType::followPalyer) {
        if (bStopMove && WaitsAtLeader())
            return;
        if (bStayObstacle)
            FollowPath(dt);
        else
            Chase(dt);
    }
    Face(GetAnimTra());
    UpdateBuffs(dt);
}

void ActorEnemyHunter::Chase(float dt) {
    const Vec2 leader = GameMgr::Instance().traPlayer->WorldPosition();
    StepTowards(leader, dt);
    if (!IsStay(dt))
        return;
    vecPath = aStar->FindingPath(Position(), leader);
    fMovePathTime = 0;
    iCurIndex = 0;
    // With no path found it keeps chasing, and the next tick may search again, as IsStay has left
    // its clock running.
    bStayObstacle = !vecPath.empty();
}

void ActorEnemyHunter::FollowPath(float dt) {
    fMovePathTime += dt;
    // The index is in range here, because bStayObstacle is true just while it is below the path's
    // size.
    StepTowards(vecPath[iCurIndex], dt);
    if (Distance(rb->Position(), vecPath[iCurIndex]) < waypointReach)
        ++iCurIndex;
    bStayObstacle = iCurIndex < vecPath.size() && fMovePathTime < longestDetourSeconds;
}

void ActorEnemyHunter::ForgetPath() {
    bStayObstacle = false;
    vStayPos = Position();
}

bool ActorEnemyHunter::IsStay(float dt) {
    fCheckStayTime += dt;
    if (fCheckStayTime < stuckSeconds)
        return false;
    // After 2 seconds, 0.4 from the spot counts as stuck, while 0.7 makes the present place the
    // new spot and restarts the clock.
    if (Distance(vStayPos, Position()) < stuckDistance)
        return true;
    fCheckStayTime = 0;
    vStayPos = Position();
    return false;
}

void ActorEnemyHunter::OnOutside() {
    const GameMgr& game = GameMgr::Instance();
    const ActorMgr& monsters = *ActorMgr::Instance();
    if (bDeath || game.FindEnvSkill(EnvSkill::barrier) || monsters.map.kind == MapShape::Kind::Closed)
        return;
    Vec2 ahead = game.actorPlayer->vForward;
    // On a strip just the sign along its axis counts: (0.6, -0.8) on a vertical one becomes (0,
    // -1).
    if (monsters.map.kind == MapShape::Kind::VerticalStrip)
        ahead = {0, ahead.y > 0 ? 1.f : -1.f};
    else if (monsters.map.kind == MapShape::Kind::HorizontalStrip)
        ahead = {ahead.x > 0 ? 1.f : -1.f, 0};
    rb->SetPosition(game.actorPlayer->Position() + ahead * (monsters.fDestoryDistan - returnMargin));
}

void ActorEnemyElite::OnDeath() {
    // ActorEnemy::OnDeath returns quietly for a dead monster, so without this the rewards would be
    // placed twice.
    if (bDeath)
        return;
    ActorEnemy::OnDeath();
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::ShouCiJiShaQiangDi);
    SpecialBox::Place(Position());

    const auto entries = Tables::levelDrop().GetContentArr(FightInfo::LevelID(), levelDropType::mstDrop, ';');
    for (const auto& [id, num] : LevelDropManager::Instance().getLevevUpResourcesDrop(
             levelDropType::mstDrop, static_cast<int>(entries.size()))) {
        const Vec2 offset{Random::Range(-dropScatter, dropScatter), Random::Range(-dropScatter, dropScatter)};
        DropItem::Place(Position() + offset, id, num);
    }
}

void ActorEnemyBoss::Bind(Binder& layout) {
    layout.Field("mBloodShow", mBloodShow);
}

void ActorEnemyBoss::Init(const ActorInfo& actorInfo) {
    mBloodShow->SetActive(true);
    ActorEnemyHunter::Init(actorInfo);
    ForgetPath();
}

void ActorEnemyBoss::UpdateHP() {
    mBloodShow->UpdateBlood(Hp() / MaxHP());
}

void ActorEnemyBoss::OnDeath() {
    // The flag is set by hand, since the base class's OnDeath would retire the boss at once; it
    // also stops ticks and hits meanwhile.
    if (std::exchange(bDeath, true))
        return;
    CastDeathSkills();
    RemoveBuffs();
    GameMgr& game = GameMgr::Instance();
    game.AddKillCount();
    if (mMonsterType == EMMonsterType::boss && ++game.iTargetNumCur >= game.iTargetNum)
        game.GameWin(GetNode());
    // The tick returns early from now on, so leftover velocity has to go here.
    Settle();
    PlayerAnim("die");
    mBloodShow->SetActive(false);
    game.addKillMonster(mMonsterType, strMonsterID, 1);
    // Retire is called directly: OnDeath and EndLife would both stop at the flag.
    DelayCB::DelayCallBack(bossDeathSeconds, {this, [this] { Retire(); }});
}

} // namespace kestrun
