/*
 * Plays one level with a bot in a fresh game and sums up how it went. Autoplay starts the main
 * page, gives the player the progress that the chosen team stands for, and enters the level. The
 * bot then plays while Watch looks at the fight again and again, updating the result and deciding
 * when it is over. The remaining figures are collected before and after the game quits, in an
 * order that matters.
 */
#include "dev/autoplay/Autoplay.h"

#include "dev/autoplay/ReferenceTeam.h"
#include "dev/drive/GameRun.h"
#include "dev/drive/Script.h"
#include "engine/app/Random.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/waves/ActorMgr.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "levels/LevelTables.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

#include <bit>
#include <chrono>

namespace kestrun {
namespace {

constexpr int chaptersBehind = 2;
constexpr float stallSeconds = 720;

// Counts the levels before the chosen one: the second level of chapter 3 gives two full chapters
// and one level.
int LevelsPassed(const AutoplayOptions& options) {
    const auto level = Tables::level().GetByKey(options.level);
    const int before =
        (level.Int(levelType::chapterId) - 1) * levelsPerChapter + level.Int(levelType::difficultyId) - 1;
    switch (options.team) {
    case AutoplayOptions::Team::Reference:
        return before;
    case AutoplayOptions::Team::Behind:
        return before - chaptersBehind * levelsPerChapter;
    default:
        return 0;
    }
}

int CaptainLevel() {
    const BattleTeamMgr& teams = BattleTeamMgr::Instance();
    return HeroDataMgr::Instance().getHeroInfo(teams.getFirstHeroId(teams.getCurUseTeam()))->level;
}

// Takes in the exact bits of positions and health, so the smallest difference changes the hash.
// The order of the monsters counts too. The random stream is included, which tells apart runs that
// look alike but would go on differently.
std::string StateHash() {
    // FNV-1a, a word at a time.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&hash](std::uint64_t word) { hash = (hash ^ word) * 0x100000001b3; };
    const auto mixActor = [&](const ActorBase& actor) {
        mix(std::bit_cast<std::uint64_t>(actor.Position()));
        mix(std::bit_cast<std::uint32_t>(actor.Hp()));
    };
    const GameMgr& game = GameMgr::Instance();
    mixActor(*game.actorPlayer);
    for (const Ref<ActorEnemy> monster : ActorMgr::Instance()->AliveMonsters())
        mixActor(*monster);
    mix(game.mgrResume.iKillCount);
    mix(game.mgrResume.iPlayerExp);
    mix(std::bit_cast<std::uint32_t>(game.mgrResume.fPlayTime));
    mix(Random::Stream().Bits());
    return fmt::format("{:016x}", hash);
}

/// Notes the fight's extremes, and gives whether it is over.
bool Watch(AutoplayResult& result) {
    const GameMgr& game = GameMgr::Instance();
    const ActorPlayer& leader = *game.actorPlayer;
    // Once the fight is won the clock is left alone, so what follows the victory adds no time.
    if (!game.bGameWin) {
        // Uses the progress and time of the previous look, so it has to come before both are
        // overwritten. If progress had reached 1 at 100 s and the clock now says 100.5 s, the boss
        // gets 0.5 s.
        result.bossSeconds += result.progress >= 1 ? game.mgrResume.fPlayTime - result.gameSeconds : 0;
        result.gameSeconds = game.mgrResume.fPlayTime;
    }
    result.progress = game.mgrResume.fMissionProgress;
    result.lowestHealth = std::min(result.lowestHealth, leader.Hp() / leader.MaxHP());
    result.largestCrowd = std::max(result.largestCrowd, ActorMgr::Instance()->AliveCount());
    result.won = UIManager::UIShowing("GameWinWindow");
    // A fallen leader ends the run as well, with won still false.
    return result.won || leader.bRealiving;
}

} // namespace

AutoplayResult Autoplay(const AutoplayOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    GameRun run({.seed = options.seed});
    Script script(run);
    script.RunText("start main");
    // Needs the running game that the script has just started, and must come before the fight so
    // that the team enters it with this progress.
    BecomeReferencePlayer(LevelsPassed(options));
    AutoplayResult result;
    result.heroLevel = CaptainLevel();
    script.RunText("fight level " + options.level);
    result.teamAttack = RoundToInt(GameMgr::Instance().actorPlayer->propertyResult.lAtk);

    FightPlayer player(options.reactionSeconds);
    // PlayUntil gives false when the time runs out before Watch reports an end.
    result.stalled = !player.PlayUntil([&] { return Watch(result); }, stallSeconds);
    result.kills = GameMgr::Instance().mgrResume.iKillCount;
    result.choices = player.Choices();
    // Reads the leader and the monsters, so it is taken before the game quits.
    result.stateHash = StateHash();
    run.Quit();
    // Collected after quitting, so that failures during the shutdown count too.
    result.errors = static_cast<int>(run.TakeFailures().size());
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

} // namespace kestrun
