// The script commands that enter, play and bend a fight.

#include "dev/drive/FightPlayer.h"
#include "dev/drive/Script.h"
#include "dev/drive/WidgetSearch.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "fight/FightInfo.h"
#include "fight/GameMgr.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/actors/DamageInfo.h"
#include "fight/hud/GameUI.h"
#include "fight/pickups/SpecialBox.h"
#include "frame/startup/GameInit.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

// In the app's seconds. It bounds `fight fall`, and `fight until` when the script names no time.
constexpr float longestFight = 600;
constexpr float longestChoice = 3;

// Reads the actor anew at each call, so no command holds on to a leader across frames.
ActorPlayer& Leader() {
    return *GameMgr::Instance().actorPlayer;
}

// The level and the team must be in place before the scene changes, as the fight is built from
// then on. The wait has the driver's usual patience, and a fight that is not running by then fails
// the line.
void EnterLevel(Script& script, const Arguments& arguments) {
    FightInfo::Instance().strFightLevelID = arguments.Plain(0);
    // Without TEAM, the seats stay as they are.
    if (arguments.words.size() > 1)
        SeatTeam(Split(arguments.Plain(1), ','));
    UIManager::CloseAllUI();
    GameInit::Instance().ChangeScene(GameInit::strGameScene);
    if (!script.Player().WaitUntil(GameMgr::bGameRunning))
        throw std::runtime_error("the fight did not start");
}

// Stops at the target or at the leader's fall, whichever comes first, then looks for the target
// once more. So a target that shows together with the fall still counts as success.
void PlayUntil(Script&, const Arguments& arguments) {
    const auto isShown = [&] { return !FindShown(arguments[0]).empty(); };
    const auto hasFallen = [] { return Leader().bRealiving; };
    FightPlayer().PlayUntil([&] { return isShown() || hasFallen(); }, arguments.NumberOr(1, longestFight));
    if (!isShown()) {
        const GameMgrResume& counters = GameMgr::Instance().mgrResume;
        // The progress is a share, so 0.42 is printed as "42 %".
        throw std::runtime_error(fmt::format("{} after {:.0f} s, at {:.0f} %",
                                             hasFallen() ? "fallen" : "still fighting", counters.fPlayTime,
                                             counters.fMissionProgress * 100));
    }
}

void PlayFor(Script&, const Arguments& arguments) {
    FightPlayer player;
    // The condition never holds, so this plays for the whole time and its false result means
    // nothing.
    player.PlayUntil([] { return false; }, arguments.Number(0));
    // The time may run out on a level-up, whose window would cover what the script taps next.
    player.PlayUntil([] { return !UpdateMgr::bIsPause(); }, longestChoice);
}

// The condition does the work here: each time the driver checks it, it strikes again, until a blow
// leaves the leader `bRealiving`. One blow would not do, since the leader may not be open to harm
// at that moment.
void KillLeader(Script& script, const Arguments&) {
    script.Player().WaitUntil(
        [] {
            DamageInfo blow{.receiver = Leader(), .fDamage = Leader().MaxHP()};
            Leader().DoDamage(blow);
            return Leader().bRealiving;
        },
        longestFight);
}

// The usage text is also the syntax. `Form` reads the lower-case words as the name, capitals as
// required arguments and brackets as optional ones, so "fight level ID [TEAM]" takes one or two
// arguments. Rewording a usage changes what scripts may write.
const DriveCommands commands{
    {"fight level ID [TEAM]", "goes from the main page into that level, with heroes as in hero001,hero005", EnterLevel},
    {"fight until TARGET [SECONDS]", "steers and takes cards until the target shows", PlayUntil},
    {"fight for SECONDS", "the same for a time", PlayFor},
    {"fight skill ID LEVEL", "gives the leader a skill piece",
     [](Script&, const Arguments& arguments) { Leader().AddSkill(arguments[0], ParseInt(arguments[1])); }},
    {"fight experience AMOUNT", "adds to the experience bar",
     [](Script&, const Arguments& arguments) { GameUI::Instance().UpdatePlayerExp(ParseInt(arguments[0])); }},
    {"fight progress SHARE", "sets the level's progress, from 0 to 1",
     [](Script&, const Arguments& arguments) { SetFightProgress(arguments.Number(0)); }},
    {"fight chest DX DY", "puts a special chest that far from the leader",
     [](Script&, const Arguments& arguments) {
         SpecialBox::Place(Leader().Position() + Vec2{arguments.Number(0), arguments.Number(1)});
     }},
    {"fight invulnerable", "gives the leader all but endless hit points",
     [](Script&, const Arguments&) { Leader().addProperty("script", "p203,0,0,0,100000000"); }},
    {"fight fall", "kills the leader as soon as it can be hurt", KillLeader},
};

} // namespace
} // namespace kestrun
