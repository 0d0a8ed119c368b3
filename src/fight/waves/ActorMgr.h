#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "fight/actors/ActorInfo.h"
#include "fight/waves/ActorMgrResume.h"
#include "fight/waves/SpawnLayout.h"

namespace kestrun {

class ActorBase;
class ActorEnemy;
class ArenaBarrier;
class WaveSpawner;

/// The fight scene's keeper of monsters. It makes them, ticks them for the fight loop, culls those that stray and takes
/// back the dead. When and where they come is up to its `WaveSpawner`.
///
/// Attributes, for trying things out: `generateTest` (a main wave that keeps the field full, and nothing else) and
/// `checkMonsterGenerater` (monsters die as they come near).
class ActorMgr final : public Component {
public:
    static Ref<ActorMgr> Instance();

    ActorMgr();
    ~ActorMgr() override;
    void Bind(Binder& layout) override;

    /// Arms the waves of a level, from the saved record if a fight is being resumed. The map must exist.
    void InitGenerateMonster(std::string_view mapID);
    /// Puts other batches in place of the level's. Their monsters need rows in that level.
    void SetBatches(std::string_view mapID, OrderedMap<int, GenerateMonsterInfo> batches);
    void IUpdate();
    void Pause();
    void Resume();
    /// Ends the fight: every monster goes back to the pool.
    void Reset();

    /// Makes and registers the monster that `info` names, within `offsetRadius` of `pos` on each axis and on the map.
    /// A normal monster is refused, with an empty result, where another stands.
    Ref<ActorEnemy> CreateMonster(const ActorInfo& info, Vec2 pos, float offsetRadius = 0);
    /// Takes a dead or removed monster back.
    void OnActordeath(ActorBase& actor);
    /// Treats every monster as if it had strayed.
    void SweepAll();
    bool IsOutside(Vec2 pos) const;

    int AliveCount() const { return aliveCount; }
    /// A snapshot, oldest first.
    std::vector<Ref<ActorEnemy>> AliveMonsters() const;
    /// These exist from `InitGenerateMonster` until `Reset`.
    WaveSpawner& Spawner() const;
    ArenaBarrier& Barrier() const;

    ActorMgrResume mgrResume;
    MapShape map;
    int iMaxMonster = 200;
    /// How far from the leader, along either axis, a monster may be.
    float fDestoryDistan = 0;
    /// The main wave that the test switch spawns; 0 leaves it off.
    int iGenerateTest = 0;
    bool bCheckMonsterGenerater = false;

private:
    static constexpr int nowhere = -1;

    void WhenCreated() override;
    void WhenStarted() override;

    void UpdateGenerate();
    void Cull();
    void Register(ActorEnemy& monster);
    void TakeBack(ActorBase& monster);
    template <class Function>
    void ForEachAlive(Function visit);
    void CloseGaps();

    Ref<Node> traEnemyHolder;
    /// In order of arrival. One that leaves makes a gap until the next tick, so a walk by index is always safe.
    std::vector<Ref<ActorEnemy>> dicAliveMonster;
    /// By actor id, the place in that list.
    std::vector<int> placeOfActor{nowhere};
    /// Beside that list, each place's actor id, so that closing the gaps need not visit every monster.
    std::vector<std::int64_t> idAtPlace;
    int aliveCount = 0;
    LayerMask enemyLayer = 0;
    std::unique_ptr<WaveSpawner> spawner;
    std::unique_ptr<ArenaBarrier> barrier;
};

} // namespace kestrun
