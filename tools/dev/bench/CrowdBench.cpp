/*
 * Measures a staged fight against a bare solver that starts from the same circles. Both first
 * settle for the same number of steps, then they take turns in rounds, and each round ends with a
 * few ticks whose drawing is timed apart. The renderer's present callback is taken away during the
 * rounds and put back afterwards. The figures are gathered before the fight is left.
 */
#include "dev/bench/CrowdBench.h"

#include "dev/bench/BareCrowd.h"
#include "dev/bench/Meters.h"
#include "dev/bench/StagedFight.h"
#include "dev/drive/GameRun.h"
#include "engine/physics/Shape.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/waves/ActorMgr.h"

namespace kestrun {
namespace {

/// The crowd closes in, and every weapon fires, before anything is counted.
constexpr int settlingTicks = 200;
/// The fight and its yardstick take turns, so that a busy spell of the machine falls on both.
constexpr int rounds = 16;
constexpr int ticksPerRound = 50;
constexpr int drawnTicksPerRound = 10;

BareCrowd CopyCrowd() {
    const std::vector<Ref<ActorEnemy>> monsters = ActorMgr::Instance()->AliveMonsters();
    std::vector<Outline> circles;
    for (const Ref<ActorEnemy> monster : monsters)
        circles.push_back(monster->GetNode().Get<Shape>().WorldOutline());
    // The goal is where the leader stands now and does not follow later moves. All circles get the
    // first monster's speed, and the lookup throws if none is alive.
    return {circles, GameMgr::Instance().actorPlayer->Position(), monsters.at(0)->propertyResult.fMoveSpeed};
}

} // namespace

CrowdFigures MeasureCrowd(GameRun& run, int monsters) {
    StagedFight fight(monsters);
    // Copied before the first tick, while the monsters still stand where they were spawned.
    BareCrowd bare = CopyCrowd();
    const auto tick = [&] { return MillisecondsFor([&] { fight.Tick(); }); };
    // The first frames make the whole crowd's bodies at once, which no wave does.
    tick();
    tick();
    Samples frames;
    // Both crowds get the same 200 steps to pack together. These ticks count towards the slowest
    // frame but not towards the mean.
    for (int i = 0; i < settlingTicks; ++i) {
        frames.Add(tick());
        bare.Step();
    }

    // Without the callback a tick leaves out the drawing, which the draw lambda then does and
    // times by itself. The old callback must be put back below, since the caller goes on using the
    // run.
    const auto present = std::exchange(run.options.present, nullptr);
    Samples ticks, bareSteps, drawLists;
    std::size_t batches = 0;
    const auto draw = [&] { batches = std::max(batches, Use<Renderer>().ListFrame().Batches().size()); };
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < ticksPerRound; ++i)
            bareSteps.Add(bare.Step());
        // Over 16 rounds this gives 800 ticks to set against 800 bare steps. The drawn ticks below
        // are kept out of that mean and go only into the frames.
        for (int i = 0; i < ticksPerRound; ++i)
            ticks.Add(tick());
        for (int i = 0; i < drawnTicksPerRound; ++i) {
            const double tickMs = tick();
            const double drawMs = MillisecondsFor(draw);
            drawLists.Add(drawMs);
            frames.Add(tickMs + drawMs);
        }
    }
    run.options.present = present;

    const CrowdFigures figures{.monsters = monsters,
                               .tickMs = ticks.Mean(),
                               .tickP99Ms = ticks.Percentile(0.99),
                               .barePhysicsMs = bareSteps.Mean(),
                               .drawListMs = drawLists.Mean(),
                               .batches = static_cast<int>(batches),
                               .slowestFrameMs = frames.Highest(),
                               .kills = GameMgr::Instance().mgrResume.iKillCount};
    fight.Leave();
    return figures;
}

} // namespace kestrun
