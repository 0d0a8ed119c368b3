/*
 * Turns a level's batches into monsters on the field. The constructor sorts the batches by trigger
 * into three lookups that point into `batches`, and each Tick then runs the kinds in turn: the
 * main wave, the timed groups, then the elites and bosses. Which batches have been reached is kept
 * in the manager's `mgrResume`, so a new spawner goes on from there, while its timers and cap
 * counts start afresh. Each kind takes its points from a SpawnLayout made at that moment and has
 * `ActorMgr` create the monsters.
 */
#include "fight/waves/WaveSpawner.h"

#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/actors/MonsterSnap.h"
#include "fight/camera/CameraMgr.h"
#include "fight/waves/ActorMgr.h"
#include "fight/waves/ArenaBarrier.h"
#include "fight/waves/WaveWarning.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/audio/AudioMgr.h"
#include "frame/time/DelayCB.h"
#include "skills/effects/EffectMgr.h"

#include <set>

namespace kestrun {
namespace {

constexpr int ticksPerMinute = 60 * WaveSpawner::ticksPerSecond;
/// With fewer monsters alive, the main wave spawns at every tick.
constexpr int fewestMonsters = 5;
constexpr int warmCopies = 150;
/// Along each axis, so that a crowd does not make for one point.
constexpr float chaseScatter = 0.3f;
constexpr float groupSpacing = 0.5f;

constexpr const char* summonEffect = "effects/Monster Skills/Prefab/FX_guaiwu_zhaohuan01";
constexpr float summonEffectSeconds = 1.5f;
constexpr float summonDelay = 1.1f;

bool Holds(const std::vector<int>& lots, int lot) {
    return std::ranges::find(lots, lot) != lots.end();
}

} // namespace

WaveSpawner::WaveSpawner(ActorMgr& monsters, std::string mapID, OrderedMap<int, GenerateMonsterInfo> levelBatches)
    : monsters(monsters), mapID(std::move(mapID)), batches(std::move(levelBatches)) {
    using enum GenerateMonsterInfo::Trigger;
    // The lookups hold pointers to the elements of `batches`. It is const, so they stay valid for
    // the spawner's whole life, in delayed callbacks too.
    for (const auto& [lot, gmi] : batches) {
        if (gmi.iFlushType == MainWave)
            dicGenerateMonsterInfo1[lot] = &gmi;
        else if (gmi.iFlushType == TimedGroup)
            dicGenerateMonsterInfo3.push_back(&gmi);
        else if (gmi.iFlushType == Progress)
            dicGenerateMonsterInfo4.push_back(&gmi);
    }
    // CurrentWave relies on this check. The message reads the member, since the parameter of the
    // same name has been moved from.
    if (!dicGenerateMonsterInfo1.contains(monsters.mgrResume.iCurLotNum))
        throw std::out_of_range(this->mapID + " has no main wave " + std::to_string(monsters.mgrResume.iCurLotNum));
    // The first timed batch sets the shared timer. With no timed batch the timer stays at zero and
    // GenerateMonster3 loops over nothing.
    if (!dicGenerateMonsterInfo3.empty())
        GetGenerate3Param(*dicGenerateMonsterInfo3.front());
    WarmPool();
}

void WaveSpawner::WarmPool() const {
    // Monsters may share a prefab, and the set has each path warmed once. Only the main waves'
    // monsters are warmed.
    std::set<std::string> paths;
    for (const auto& [lot, gmi] : dicGenerateMonsterInfo1) {
        for (const std::string& id : gmi->vecMonsterID)
            paths.insert(MonsterSnap::Instance().Catalogued(id).imgUrl);
    }
    for (const std::string& path : paths)
        ObjectPoolMgr::Instance().Warm(path, warmCopies);
}

const GenerateMonsterInfo& WaveSpawner::CurrentWave() const {
    return *dicGenerateMonsterInfo1.at(monsters.mgrResume.iCurLotNum);
}

SpawnLayout WaveSpawner::Layout() const {
    const ActorPlayer& leader = *GameMgr::Instance().actorPlayer;
    // Filled by position, so the order must stay that of SpawnLayout's fields.
    return {monsters.map, leader.Position(), leader.vForward};
}

ActorInfo WaveSpawner::Record(const GenerateMonsterInfo& gmi, const std::string& monsterId) const {
    return {.strMapID = mapID, .strMonsterID = monsterId, .iDropPercent = gmi.iDropPercent, .iLotNum = gmi.lotNum};
}

bool WaveSpawner::bStopGenerate() const {
    return Time::Elapsed() < warnedUntil || monsters.Barrier().IsUp() || GameMgr::Instance().bGameWin;
}

void WaveSpawner::Tick() {
    // Counted before the check, so a wave's interval runs on during a pause. The group timer
    // stands still meanwhile.
    ++ticksSinceSpawn;
    if (bStopGenerate())
        return;
    GenerateMonster1();
    GenerateMonster3();
    GenerateMonster4();
}

void WaveSpawner::TickTest(int lot) {
    if (monsters.AliveCount() >= monsters.iMaxMonster)
        return;
    monsters.mgrResume.iCurLotNum = lot;
    // A copy, so that the ring site and the lifted cap do not reach the batch itself. What it
    // spawns is still counted under the batch's number.
    GenerateMonsterInfo ring = CurrentWave();
    ring.iFlushCondition = GenerateMonsterInfo::Site::Ring;
    ring.iLotMax = std::numeric_limits<int>::max();
    SpawnWave(ring);
}

void WaveSpawner::CreditCurrentWave() {
    // The count may fall below zero, and the wave can then send more than its cap.
    --dicLotMax[monsters.mgrResume.iCurLotNum];
}

void WaveSpawner::GenerateMonster1() {
    const GenerateMonsterInfo& wave = CurrentWave();
    // `frequency.least` is in spawns a minute: at 20, the 30th tick gives 30 * 20 = 600, so the
    // wave spawns every 3 seconds. At 0 the interval never ends, and only a new wave or a thin
    // field makes it spawn.
    if (isNewWave || monsters.AliveCount() < fewestMonsters ||
        ticksSinceSpawn * wave.frequency.least >= ticksPerMinute) {
        if (monsters.AliveCount() < monsters.iMaxMonster)
            SpawnWave(wave);
        // Reset even if the field was full, so a skipped spawn is not made up as soon as there is
        // room.
        ticksSinceSpawn = 0;
        isNewWave = false;
        bCanNext = true;
    }
    // The next wave must have the very next number; a gap in the numbering leaves the current wave
    // in place for good.
    const auto next = dicGenerateMonsterInfo1.find(wave.lotNum + 1);
    if (bCanNext && next != dicGenerateMonsterInfo1.end() &&
        GameMgr::Instance().mgrResume.iCurCollectExp >= next->second->expThreshold)
        NextLot();
}

void WaveSpawner::NextLot() {
    // Comes first, because CurrentWave looks the wave up by this number.
    ++monsters.mgrResume.iCurLotNum;
    isNewWave = true;
    bCanNext = false;
    if (LotChange(CurrentWave()))
        warnedUntil = Time::Elapsed() + waveWarningSeconds;
}

bool WaveSpawner::LotChange(const GenerateMonsterInfo& gmi) {
    CameraMgr::Instance().SetLens(gmi.fCameraOffset, gmi.fCameraSpeed);
    return QueueWaveWarning(this, gmi.iWarning);
}

void WaveSpawner::SpawnWave(const GenerateMonsterInfo& gmi) {
    const int perPoint = GetGM1DotNum(gmi);
    const std::vector<Vec2> points = Layout().WavePoints(gmi);
    int& count = dicLotMax[gmi.lotNum];
    // The cap is on all that the wave has sent, not on those alive. It is checked between points
    // only, so with a cap of 100, a count of 98 and 5 to a point, the count can end at 103.
    for (int index = 0; index < std::ssize(points) && count < gmi.iLotMax; ++index) {
        ActorInfo info = Record(gmi, gmi.MonsterAt(index));
        for (int i = 0; i < perPoint; ++i) {
            info.vFollowerOffset = Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)} * chaseScatter;
            if (monsters.CreateMonster(info, points[index], gmi.fRadius))
                ++count;
        }
    }
}

int WaveSpawner::GetGM1DotNum(const GenerateMonsterInfo& gmi) const {
    const int room = monsters.iMaxMonster - monsters.AliveCount();
    // With room for 20, 3 to a point and 8 points, 24 do not fit, so each point gets 20 / 8 = 2.
    // With room for 5 the division gives 0, and each point still gets 1. SpawnWave's callers have
    // made sure of some room, so an `iAngle` of 0 takes the first branch and never divides.
    return room >= gmi.iDotMakeNum * gmi.iAngle ? gmi.iDotMakeNum : std::max(room / gmi.iAngle, 1);
}

void WaveSpawner::GenerateMonster3() {
    // The wait is counted out first, and the period only after it.
    if (groupTimer.waited < groupTimer.wait) {
        ++groupTimer.waited;
        return;
    }
    // With a wait of 20 ticks and a period of 50, the batches come on the 70th tick.
    if (++groupTimer.counted < groupTimer.period)
        return;
    std::vector<int>& announced = monsters.mgrResume.vecUsedGenerateMonsterInfo3;
    for (const GenerateMonsterInfo* gmi : dicGenerateMonsterInfo3) {
        if (!Holds(announced, gmi->lotNum)) {
            announced.push_back(gmi->lotNum);
            LotChange(*gmi);
        } else if (announced.size() + 1 < dicGenerateMonsterInfo3.size()) {
            continue;
        }
        if (gmi->HasGroupSite())
            GenerateMonster3C1(*gmi);
        GetGenerate3Param(*gmi);
    }
}

void WaveSpawner::GetGenerate3Param(const GenerateMonsterInfo& gmi) {
    // Replacing the whole struct also sets `waited` and `counted` back to zero, so the wait is
    // served again before each period. A wait of 2.25 seconds rounds up to 23 ticks.
    groupTimer = {.wait = CeilToInt(gmi.firstWait * ticksPerSecond), .period = gmi.period.Draw() * ticksPerSecond};
}

void WaveSpawner::GenerateMonster3C1(const GenerateMonsterInfo& gmi) {
    const SpawnLayout layout = Layout();
    for (int group = 0; group < gmi.iAngle; ++group) {
        const Vec2 centre = layout.GroupCentre(gmi, group);
        ActorInfo info = Record(gmi, gmi.AnyMonster());
        info.moveType = EMMoveType::KeepDir;
        // One heading for the whole group, taken from its centre, so that its monsters move in
        // parallel instead of closing in on the leader.
        info.vForward = (layout.leader - centre).Normalized();
        // The drawn number is cut down to a full square: 10 gives a side of 3, and so 9 monsters.
        // A negative draw gives none.
        const int side = static_cast<int>(std::sqrt(std::max(gmi.frequency.Draw(), 0)));
        for (int i = -side; i < 0; ++i) {
            for (int j = -side; j < 0; ++j)
                monsters.CreateMonster(info, centre + Vec2{static_cast<float>(i), static_cast<float>(j)} * groupSpacing,
                                       gmi.fRadius);
        }
    }
}

void WaveSpawner::GenerateMonster4() {
    std::vector<int>& called = monsters.mgrResume.vecUsedGenerateMonsterInfo4;
    for (const GenerateMonsterInfo* gmi : dicGenerateMonsterInfo4) {
        if (gmi->progressThreshold > GameMgr::Instance().mgrResume.fMissionProgress || Holds(called, gmi->lotNum))
            continue;
        // Marked before the summoning, which may be put off; otherwise the next tick would call
        // the batch again.
        called.push_back(gmi->lotNum);
        const bool isWarned = LotChange(*gmi);
        if (!gmi->HasGroupSite())
            continue;
        // A warned batch waits for its banner. This does not set `warnedUntil`, so the other
        // batches are not paused by it.
        if (isWarned)
            DelayCB::DelayCallBack(waveWarningSeconds, {this, [this, gmi] { GenerateMonster4C1(*gmi); }});
        else
            GenerateMonster4C1(*gmi);
    }
}

void WaveSpawner::GenerateMonster4C1(const GenerateMonsterInfo& gmi) {
    monsters.Barrier().EnvSkillCreate602();
    const SpawnLayout layout = Layout();
    for (int index = 0; index < gmi.frequency.least; ++index) {
        const Vec2 point = layout.SummonPoint(gmi, index);
        EffectMgr::PlayEffect(
            EffectMgr::EffectPlayInfo::At(summonEffect, layout.map.GetFinalPos(point), summonEffectSeconds));
        // The monster arrives while its effect still has 0.4 seconds to run. `point` is a local
        // and must be copied, while `gmi` refers to an element of `batches` and may be captured by
        // reference.
        DelayCB::DelayCallBack(summonDelay, {this, [this, &gmi, point] { Arrive(gmi, point); }});
    }
}

void WaveSpawner::Arrive(const GenerateMonsterInfo& gmi, Vec2 point) {
    const bool isBoss = gmi.lotNum == GenerateMonsterInfo::bossLot;
    ActorInfo info = Record(gmi, gmi.AnyMonster());
    info.monsterType = isBoss ? EMMonsterType::boss : EMMonsterType::jingying;
    if (isBoss)
        AudioMgr::PlayMusic2D(AudioKey::BossBGM);
    monsters.Barrier().WaitFor(*monsters.CreateMonster(info, point, gmi.fRadius));
}

} // namespace kestrun
