#pragma once

#include "engine/base/Ref.h"
#include "fight/actors/ActorInfo.h"
#include "fight/waves/GenerateMonsterInfo.h"
#include "fight/waves/SpawnLayout.h"

#include <map>

namespace kestrun {

class ActorMgr;

/// Decides when each batch of a level comes. One main wave is current, and gives way to the next as experience is
/// dropped; timed groups cross the screen now and then; elites and bosses come once, as the level's progress grows.
/// `ActorMgr` owns it for one fight, and what it has put off ends with it.
class WaveSpawner final : public Object {
public:
    static constexpr int ticksPerSecond = 10;

    /// Goes on from the manager's `mgrResume`. Throws if its current main wave is not among the batches.
    WaveSpawner(ActorMgr& monsters, std::string mapID, OrderedMap<int, GenerateMonsterInfo> levelBatches);

    void Tick();
    /// For the test switch: makes the wave current and spawns it as a ring, whatever its cap.
    void TickTest(int lot);
    /// A monster has strayed, so the current wave may send another, whichever wave it came from.
    void CreditCurrentWave();
    /// During a warning's pause, while the barrier stands, and once the fight is won.
    bool bStopGenerate() const;

private:
    /// The timer that all timed groups share, in ticks.
    struct GroupTimer {
        int wait = 0;
        int period = 0;
        int waited = 0;
        int counted = 0;
    };

    const GenerateMonsterInfo& CurrentWave() const;
    SpawnLayout Layout() const;
    ActorInfo Record(const GenerateMonsterInfo& gmi, const std::string& monsterId) const;
    void WarmPool() const;

    // The numbers in these names are those of the batches' triggers. First, the main waves.
    void GenerateMonster1();
    void NextLot();
    /// Starts a batch's zoom and warning, and gives whether there is a warning.
    bool LotChange(const GenerateMonsterInfo& gmi);
    void SpawnWave(const GenerateMonsterInfo& gmi);
    /// The monsters to a point, cut down to the room that is left on the field.
    int GetGM1DotNum(const GenerateMonsterInfo& gmi) const;

    // Timed groups: the timer, its next setting, and one batch's squares.
    void GenerateMonster3();
    void GetGenerate3Param(const GenerateMonsterInfo& gmi);
    void GenerateMonster3C1(const GenerateMonsterInfo& gmi);

    // Elites and bosses: the check, one batch's summoning, and each one's arrival.
    void GenerateMonster4();
    void GenerateMonster4C1(const GenerateMonsterInfo& gmi);
    void Arrive(const GenerateMonsterInfo& gmi, Vec2 point);

    ActorMgr& monsters;
    const std::string mapID;
    const OrderedMap<int, GenerateMonsterInfo> batches;
    // Into `batches`, by their trigger.
    std::map<int, const GenerateMonsterInfo*> dicGenerateMonsterInfo1;
    std::vector<const GenerateMonsterInfo*> dicGenerateMonsterInfo3;
    std::vector<const GenerateMonsterInfo*> dicGenerateMonsterInfo4;
    /// By batch, the monsters that count against its cap.
    std::map<int, int> dicLotMax;

    int ticksSinceSpawn = 0;
    /// A wave's first spawn does not wait for its interval.
    bool isNewWave = true;
    /// A wave must have spawned once before the next may take over.
    bool bCanNext = true;
    /// The scaled time at which a warning's pause ends.
    double warnedUntil = 0;
    GroupTimer groupTimer;
};

} // namespace kestrun
