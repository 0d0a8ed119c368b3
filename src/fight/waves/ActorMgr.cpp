/*
 * Runs the monsters of a fight on two clocks. The repeating UpdateGenerate lets the spawner add
 * monsters and then culls those that strayed, while IUpdate closes the gaps in the list and ticks
 * whoever is left. Both work on one list in which a leaving monster only empties its place, and a
 * table from actor id to place makes taking one back quick. InitGenerateMonster has to come before
 * either the spawner or the barrier is asked for, and Reset drops both.
 */
#include "fight/waves/ActorMgr.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/physics/Body.h"
#include "engine/routines/Invocations.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Lookahead.h"
#include "fight/GameMgr.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/actors/MonsterSnap.h"
#include "fight/map/MapMgr.h"
#include "fight/waves/ArenaBarrier.h"
#include "fight/waves/WaveSpawner.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/save/SaveMgr.h"
#include "levels/LevelTables.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/map.h"

namespace kestrun {
namespace {

constexpr float fGenerateInvatel = 1.f / WaveSpawner::ticksPerSecond;
/// The radius that must be free of other monsters for a normal one to appear.
constexpr float spawnRoom = 0.5f;
/// How near the check switch lets a monster come.
constexpr float checkKillDistance = 3;

ActorMgrResume LoadProgress() {
    // Without the flag the fight starts from a fresh record, which stands at main wave 1.
    if (!SaveMgr::GetBool(ResumeKey::canResume))
        return {};
    auto saved = SaveMgr::GetObj<ActorMgrResume>(ResumeKey::waves);
    // Living monsters are not saved, and without its bosses the fight could not be won.
    std::erase_if(saved.vecUsedGenerateMonsterInfo4, [](int lot) { return lot >= GenerateMonsterInfo::bossLot; });
    return saved;
}

Vec2 LeaderPosition() {
    return GameMgr::Instance().traPlayer->WorldPosition();
}

/// A monster is large, so only what its tick reads is fetched from memory, in stages: the lookup of its handle, its
/// state, then its node, the lookup of its body and its list of buffs, and last the body and the buffs.
void FetchAhead(const std::vector<Ref<ActorEnemy>>& monsters, std::size_t place) {
    // At place 10 this looks up the handle at 26, fetches the state at 22, the node at 18 and the
    // body at 14. The return below keeps the furthest index in range, so the last 16 places are
    // walked without fetching ahead.
    constexpr std::size_t lead = 4;
    if (place + 4 * lead >= monsters.size())
        return;
    Prefetch(monsters[place + 4 * lead].Lookup(), 1);
    if (const ActorEnemy* far = monsters[place + 3 * lead].Get()) {
        Prefetch(far, sizeof(Component));
        Prefetch(&far->propertyResult.fMoveSpeed, sizeof(float));
        const std::span<const std::byte> state = far->TickState();
        Prefetch(state.data(), state.size());
    }
    if (const ActorEnemy* near = monsters[place + 2 * lead].Get()) {
        Prefetch(&near->GetNode(), sizeof(Node));
        Prefetch(near->rb.Lookup(), 1);
        near->FetchBuffListAhead();
    }
    if (const ActorEnemy* next = monsters[place + lead].Get()) {
        Prefetch(next->rb.Get(), sizeof(Body));
        next->FetchBuffsAhead();
    }
}

} // namespace

REGISTER_CLASS(ActorMgr);

Ref<ActorMgr> ActorMgr::Instance() {
    return InstanceSlot<ActorMgr>();
}

// This and the destructor are defined here because the header only declares WaveSpawner and
// ArenaBarrier, and a unique_ptr needs the whole type to delete it.
ActorMgr::ActorMgr() = default;

ActorMgr::~ActorMgr() = default;

void ActorMgr::Bind(Binder& layout) {
    layout.Value("generateTest", iGenerateTest);
    layout.Value("checkMonsterGenerater", bCheckMonsterGenerater);
}

void ActorMgr::WhenCreated() {
    InstanceSlot<ActorMgr>() = this;
    traEnemyHolder = Node::Create("EnemyHolder", GetNode());
    enemyLayer = Physics::Mask(ActorEnemy::physicsLayer);
    Use<Physics>().IgnoreLayers(ActorEnemy::physicsLayer, ActorPlayer::bodyLayer);
}

void ActorMgr::WhenStarted() {
    Invocations::InvokeRepeating(fGenerateInvatel, fGenerateInvatel, {this, &ActorMgr::UpdateGenerate});
}

// Setting the spawner comes last: UpdateGenerate idles while there is none, so no wave can tick
// before the record, the limits, the map's shape and the barrier are in place.
void ActorMgr::InitGenerateMonster(std::string_view mapID) {
    mgrResume = LoadProgress();
    iMaxMonster = Tables::commonCfg().Int(commonCfgKey::A1, commonCfgType::maxMonster);
    fDestoryDistan = Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::mMaxRadius);
    const int kind = Tables::map().Int(Tables::level().Text(mapID, levelType::lvMap), mapType::mapType);
    map = {static_cast<MapShape::Kind>(kind), MapMgr::Instance().GetMapW(), MapMgr::Instance().GetMapH()};
    barrier = std::make_unique<ArenaBarrier>(*this, GameMgr::Instance().FindEnvSkill(EnvSkill::barrier));
    SetBatches(mapID, GenerateMonsterInfo::ReadLevel(mapID));
}

// Replaces the spawner alone. The resume record, the map and the barrier stay as
// InitGenerateMonster left them.
void ActorMgr::SetBatches(std::string_view mapID, OrderedMap<int, GenerateMonsterInfo> batches) {
    spawner = std::make_unique<WaveSpawner>(*this, std::string(mapID), std::move(batches));
}

WaveSpawner& ActorMgr::Spawner() const {
    if (!spawner)
        throw std::logic_error("no waves are armed");
    return *spawner;
}

ArenaBarrier& ActorMgr::Barrier() const {
    if (!barrier)
        throw std::logic_error("no waves are armed");
    return *barrier;
}

// Walks a snapshot, and TakeBack brings the count down to 0 along the way. The table of places is
// kept on purpose: pooled monsters keep their ids, and Register looks those ids up when they
// return.
void ActorMgr::Reset() {
    for (const Ref<ActorEnemy>& monster : AliveMonsters())
        TakeBack(*monster);
    dicAliveMonster.clear();
    idAtPlace.clear();
    mgrResume = {};
    spawner.reset();
    barrier.reset();
}

void ActorMgr::UpdateGenerate() {
    if (UpdateMgr::bIsPause() || !GameMgr::bGameRunning() || !spawner)
        return;
    // The test wave returns before Cull, so monsters that stray are not removed while the switch
    // is on.
    if (iGenerateTest > 0)
        return spawner->TickTest(iGenerateTest);
    spawner->Tick();
    Cull();
}

/// A monster that arrives during the walk is visited too, and one that has left is not.
template <class Function>
void ActorMgr::ForEachAlive(Function visit) {
    // The size is read again at each step and the list is indexed afresh, because a visit may
    // append a monster and so move the list's storage. Iterators would not survive that.
    for (std::size_t place = 0; place < dicAliveMonster.size(); ++place) {
        FetchAhead(dicAliveMonster, place);
        if (ActorEnemy* monster = dicAliveMonster[place].Get())
            visit(*monster);
    }
}

void ActorMgr::IUpdate() {
    if (UpdateMgr::bIsPause())
        return;
    // Done before the walk and not in it: shifting entries under a running walk would make it skip
    // monsters.
    CloseGaps();
    ForEachAlive([dt = Time::Delta()](ActorEnemy& monster) { monster.IUpdate(dt); });
    if (bCheckMonsterGenerater) {
        ForEachAlive([leader = LeaderPosition()](ActorEnemy& monster) {
            if (Distance(monster.Position(), leader) < checkKillDistance)
                monster.OnDeath();
        });
    }
}

void ActorMgr::Pause() {
    ForEachAlive([](ActorEnemy& monster) { monster.OnPause(); });
}

void ActorMgr::Resume() {
    ForEachAlive([](ActorEnemy& monster) { monster.OnResume(); });
}

bool ActorMgr::IsOutside(Vec2 pos) const {
    // The bound is a square, not a circle. With a distance of 10 and the leader at the origin, a
    // monster at (9, 9) is still inside although it is about 12.7 away.
    return !Rect::Around(LeaderPosition(), Vec2{fDestoryDistan, fDestoryDistan} * 2).Contains(pos);
}

void ActorMgr::Cull() {
    ForEachAlive([this](ActorEnemy& monster) {
        if (IsOutside(monster.Position()))
            monster.OnOutside();
    });
}

void ActorMgr::SweepAll() {
    ForEachAlive([](ActorEnemy& monster) { monster.OnOutside(); });
}

Ref<ActorEnemy> ActorMgr::CreateMonster(const ActorInfo& info, Vec2 pos, float offsetRadius) {
    if (offsetRadius > 0)
        pos += Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)} * offsetRadius;
    // Tested before the pool is touched, so a refusal leaves nothing to undo. Other monster types
    // skip the test and may overlap those already there.
    if (info.monsterType == EMMonsterType::normal && Use<Physics>().AnyInCircle(pos, spawnRoom, enemyLayer))
        return {};

    Node& node =
        ObjectPoolMgr::Instance().GetObject(MonsterSnap::Instance().Catalogued(info.strMonsterID).imgUrl, false);
    node.SetParent(traEnemyHolder);
    node.SetWorldPosition(map.GetFinalPos(pos));
    auto& monster = node.Get<ActorEnemy>();
    monster.Init(info);
    // Switched on only after it has its place and its data, and registered after that, so the
    // fight loop does not tick a half-prepared monster.
    node.SetActive(true);
    Register(monster);
    return monster;
}

void ActorMgr::Register(ActorEnemy& monster) {
    // An id of 0 means that the monster was never registered. The table starts with one unused
    // entry, so the first monster gets id 1. A monster from the pool keeps its id and just gets a
    // new place.
    if (monster.lID == 0) {
        monster.lID = std::ssize(placeOfActor);
        placeOfActor.emplace_back();
    }
    placeOfActor.at(monster.lID) = static_cast<int>(dicAliveMonster.size());
    dicAliveMonster.push_back(monster);
    idAtPlace.push_back(monster.lID);
    ++aliveCount;
}

void ActorMgr::OnActordeath(ActorBase& actor) {
    // The barrier hears of it first, while the monster still has its place. The check below then
    // catches a monster that is reported twice, which would otherwise index the list with nowhere
    // and count it down again.
    if (barrier)
        barrier->OnMonsterGone(actor);
    if (placeOfActor.at(actor.lID) == nowhere)
        Log::Error("ActorMgr:: 怪物已被销毁:{}", actor.lID);
    else
        TakeBack(actor);
}

void ActorMgr::TakeBack(ActorBase& monster) {
    // Empties the place without shifting the others, so a walk in progress keeps its position, and
    // marks the id as gone in the same step.
    dicAliveMonster[std::exchange(placeOfActor[monster.lID], nowhere)] = {};
    --aliveCount;
    ObjectPoolMgr::Instance().SetObject(monster.GetNode().name, monster.GetNode());
}

void ActorMgr::CloseGaps() {
    // Each gap makes the list one longer than the count, so equal numbers mean that there is
    // nothing to close.
    if (std::ssize(dicAliveMonster) == aliveCount)
        return;
    std::size_t kept = 0;
    for (std::size_t place = 0; place < dicAliveMonster.size(); ++place) {
        if (!dicAliveMonster[place])
            continue;
        if (kept != place) {
            // Slides survivors down in order. From A, gap, C, the third entry moves to place 1,
            // its id moves with it, and the table then says 1 for C. The list shrinks to 2.
            dicAliveMonster[kept] = std::move(dicAliveMonster[place]);
            idAtPlace[kept] = idAtPlace[place];
            placeOfActor[idAtPlace[kept]] = static_cast<int>(kept);
        }
        ++kept;
    }
    dicAliveMonster.resize(kept);
    idAtPlace.resize(kept);
}

std::vector<Ref<ActorEnemy>> ActorMgr::AliveMonsters() const {
    // A copy, so callers may take monsters back while they go through it, as Reset does.
    std::vector<Ref<ActorEnemy>> alive = dicAliveMonster;
    std::erase(alive, nullptr);
    return alive;
}

} // namespace kestrun
