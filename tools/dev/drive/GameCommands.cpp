// The script commands that set the game up, so that a script need not play its way to what it is about.

#include "dev/drive/FightPlayer.h"
#include "dev/drive/GameRun.h"
#include "dev/drive/Script.h"
#include "engine/scene/Scene.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "frame/startup/Loading.h"
#include "heroes/HeroDataMgr.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "levels/LevelId.h"
#include "progression/reddots/RedDotMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

// In the app's seconds, for the managers and for a scene alike.
constexpr float loadingSeconds = 30;

// The complaint is a function so that its text is made only on failure, from the values of that
// moment.
void Await(const std::function<bool()>& condition, float seconds, const std::function<std::string()>& complaint) {
    if (!Driver().WaitUntil(condition, seconds))
        throw std::runtime_error(complaint());
}

// Lets a command stand first in a script: it starts the game if need be and waits until the
// managers are loaded. It does not wait for any scene, so the game may still be on its way to one.
void AwaitManagers(Script& script) {
    script.run.Start();
    Await([] { return GameInit::Instance().bLoaded; }, loadingSeconds, [] { return "the game did not load"; });
}

// The save must be written before `Start`, which does nothing once this app's game has begun. The
// first-game flag chooses the scene: true leads to the first fight, false to the main page. If the
// game already runs elsewhere, the wait for the scene's name fails.
void StartIn(Script& script, std::string_view scene) {
    SkipIntroductions();
    SaveMgr::SetBool(Loading::firstGameKey, scene == GameInit::strGameScene);
    script.run.Start();
    Await([=] { return Use<Scene>().Name() == scene; }, loadingSeconds, [] { return "the scene did not load"; });
    Driver().Step(2);
}

// The rows of the table need functions with the same two parameters, so the way of showing the
// reward is fixed as a template argument. Quotes around the list are dropped.
template <ItemPlayType playType>
void Give(Script& script, const Arguments& arguments) {
    AwaitManagers(script);
    RewardMgr::ObtainRewards(arguments.Plain(0), playType);
}

// Rewards are changes, not totals, so this grants the difference: a player who holds 250 and
// should hold 100 gets -150. The difference, not just the amount, has to fit an int.
void SetAmount(Script& script, const Arguments& arguments) {
    AwaitManagers(script);
    const auto key = ParseKey<materialsKey>(arguments[0]);
    const int change = static_cast<int>(ParseLong(arguments[1]) - MaterialsMgr::GetNum(key));
    RewardMgr::ObtainReward(key, change, ItemPlayType::Default);
}

// Counts the levels from the very first up to and including the named one. With five levels to a
// chapter, "pass 2 3" passes (2 - 1) * 5 + 3 = 8.
void PassUpTo(Script& script, const Arguments& arguments) {
    AwaitManagers(script);
    PassLevels((ParseInt(arguments[0]) - 1) * levelsPerChapter + ParseInt(arguments[1]));
}

// The window need not be open when the command ends; a later line that looks for its widgets does
// the waiting.
void Open(Script& script, const Arguments& arguments) {
    AwaitManagers(script);
    UIManager::OpenUIWindow(arguments.Plain(0));
}

// Asks again until the number fits or the driver's patience ends, so a change that is still under
// way may settle. On failure the message shows the number as it is then, not as it was at the
// first check.
void ExpectNumber(const std::function<std::int64_t()>& actual, const std::string& expected) {
    Await([&] { return actual() == ParseLong(expected); }, Driver::patience,
          [&] { return fmt::format("it is {}", actual()); });
}

void ExpectAmount(Script& script, const Arguments& arguments) {
    AwaitManagers(script);
    // The key is parsed once, as the function is made; only the amount is read at each check.
    ExpectNumber([key = ParseKey<materialsKey>(arguments[0])] { return MaterialsMgr::GetNum(key); }, arguments[1]);
}

// Counts the entries of the roster, so two heroes of one kind count as two.
void ExpectHeroes(Script& script, const Arguments& arguments) {
    AwaitManagers(script);
    ExpectNumber([] { return std::ssize(HeroDataMgr::Instance().heroInfos()); }, arguments[0]);
}

template <bool lit>
void ExpectDot(Script& script, const Arguments& arguments) {
    AwaitManagers(script);
    // Held by reference, so that each check sees the dot's present state and not that of the first
    // moment.
    const RedDotData& dot = *RedDotMgr::Instance().GetRedDotData(ParseKey<redDotConfigKey>(arguments[0]));
    Await([&] { return dot.mIsShow == lit; }, Driver::patience, [] { return lit ? "it is clear" : "it is lit"; });
}

// A task has advanced if its count is above 0 or it is achieved. Both forms pass at the first
// check that agrees, so "expect uncounted" shows that none has advanced by then, not that none
// will a little later.
template <bool counted>
void ExpectCounted(Script& script, const Arguments& arguments) {
    AwaitManagers(script);
    const auto advanced = [&arguments](const auto& task) {
        return task->taskTypeId == arguments[0] && (task->taskBean->triggerNum > 0 || task->taskBean->isAchieve);
    };
    // The list is fetched anew at each check, so tasks that are added or replaced during the wait
    // are seen.
    Await([&] { return std::ranges::any_of(TaskMgr::Instance().GetTaskDatas(TaskType::achieve), advanced) == counted; },
          Driver::patience, [] { return counted ? "none has advanced" : "one has advanced"; });
}

const DriveCommands commands{
    {"start main", "starts the game on the main page, without the identity check, first fight and welcome notice",
     [](Script& script, const Arguments&) { StartIn(script, GameInit::strMainScene); }},
    {"start fight", "starts it in the first fight instead",
     [](Script& script, const Arguments&) { StartIn(script, GameInit::strGameScene); }},
    {"give LIST", "grants materials and heroes, as in matCoin,100;hero005,2", Give<ItemPlayType::Default>},
    {"reward LIST", "the same with the reward window", Give<ItemPlayType::ShowWindowAndPlay>},
    {"set amount MATERIAL COUNT", "makes the player hold exactly that much", SetAmount},
    {"pass CHAPTER LEVEL", "passes every level up to that one; a restart shows what that unlocks", PassUpTo},
    {"open WINDOW", "opens a window by its class name", Open},
    {"expect amount MATERIAL COUNT", "the player holds that much", ExpectAmount},
    {"expect heroes COUNT", "the player owns that many", ExpectHeroes},
    {"expect lit NODE", "that red dot is lit, on screen or not", ExpectDot<true>},
    {"expect clear NODE", "it is not", ExpectDot<false>},
    {"expect counted KIND", "an achievement with that effect code has advanced", ExpectCounted<true>},
    {"expect uncounted KIND", "none has", ExpectCounted<false>},
};

} // namespace
} // namespace kestrun
