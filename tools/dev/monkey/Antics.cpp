/*
 * Plays at random on a running game: DoAnything looks at the state of the game, picks a weighted
 * table and performs a habit drawn from it, while TryToLeave makes one attempt to get out of a
 * screen. Taps, drags and the wheel get their target from Aim or AnyPoint and take effect as
 * frames are stepped. Other habits reach past the input into the fight, the clock, the network or
 * the save. The choices draw on one shared stream, so adding, dropping or reordering a draw
 * changes what a seed does from there on.
 */
#include "dev/monkey/Antics.h"

#include "dev/drive/FightPlayer.h"
#include "dev/drive/GameRun.h"
#include "dev/drive/WidgetSearch.h"
#include "dev/monkey/Forms.h"
#include "engine/app/Clock.h"
#include "engine/net/Http.h"
#include "engine/render/Output.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UserInterface.h"
#include "fight/GameMgr.h"
#include "fight/UpdateMgr.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/actors/DamageInfo.h"
#include "fight/hud/GameUI.h"
#include "fight/pickups/SpecialBox.h"
#include "fight/waves/ActorMgr.h"
#include "frame/startup/GameInit.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "server/ServerData.h"
#include "shop/pass/PassPortMgr.h"
#include "tables/keys/materials.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

using Kind = InputEvent::Kind;

constexpr float longFrame = 0.1f;
constexpr float shareDrawn = 0.05f;
constexpr float longPressSeconds = 1.2f;

void Push(Kind kind, Vec2 position) {
    Use<Input>().Push({kind, position});
}

void PushTap(Vec2 point) {
    Push(Kind::PointerDown, point);
    Push(Kind::PointerUp, point);
}

} // namespace

void Antics::DoAnything() {
    // Weights count only against the sum of their own table, here 95.45: Tap comes about two times
    // in three, Restart about once in 380 draws.
    static constexpr Habit inMenus[] = {{64, &Antics::Tap},
                                        {7, &Antics::DoubleTap},
                                        {3, &Antics::TapTwoThings},
                                        {2, &Antics::LongPress},
                                        {3, &Antics::TapAnywhere},
                                        {7, &Antics::Drag},
                                        {2, &Antics::TurnWheel},
                                        {1, &Antics::PressKey},
                                        {4, &Antics::Wait},
                                        {1.2f, &Antics::MoveClock},
                                        {0.4f, &Antics::SwitchAway},
                                        {0.25f, &Antics::Restart},
                                        {0.3f, &Antics::ToggleNetwork},
                                        {0.3f, &Antics::ChangeFortune}};
    static constexpr Habit inFights[] = {{55, &Antics::Steer},    {30, &Antics::HurryFight},  {3, &Antics::Tap},
                                         {1, &Antics::DoubleTap}, {1, &Antics::TapTwoThings}, {2, &Antics::PressKey},
                                         {1, &Antics::MoveClock}, {1, &Antics::SwitchAway},   {0.7f, &Antics::Restart}};
    static constexpr Habit betweenAccounts[] = {{2, &Antics::ToggleNetwork}, {1, &Antics::Restart}, {4, &Antics::Tap}};
    // The order matters: a login whose server data has not loaded goes before everything else, and
    // a field with the keyboard goes before the fight. In three of ten cases the field is passed
    // over, so that other habits also happen while it is open.
    if (ServerData::Instance().IsLogIn() && !ServerData::IsLoadedServerdata())
        DoOneOf(betweenAccounts);
    else if (Use<Input>().textEntry && chance.Value() < 0.7f)
        Type();
    else if (GameMgr::bGameRunning() && !UpdateMgr::bIsPause())
        DoOneOf(inFights);
    else
        DoOneOf(inMenus);
    // Without a display nothing is drawn.
    if (chance.Value() < shareDrawn)
        Use<Renderer>().ListFrame();
}

void Antics::TryToLeave() {
    // The network and the form come before the tap, since the way out may be a button that needs
    // one of them.
    Use<Http>().offline = false;
    FillInForm(chance);
    driver.TapAt(Aim("leave by", Curiosity::Mood::Leaving));
    Pass(0.5f);
}

void Antics::DoOneOf(std::span<const Habit> habits) {
    float total = 0;
    for (const Habit& habit : habits)
        total += habit.weight;
    float draw = chance.Value() * total;
    // Takes the weights off the draw until it falls below zero. For betweenAccounts the total is
    // 7; a chance of 0.5 gives 3.5, then 1.5, 0.5 and -3.5, so Tap is drawn. Should rounding leave
    // the draw at zero or more to the end, the first habit is used.
    const auto drawn = std::ranges::find_if(habits, [&](const Habit& habit) { return (draw -= habit.weight) < 0; });
    (this->*(drawn == habits.end() ? habits.front() : *drawn).perform)();
}

void Antics::Tap() {
    driver.TapAt(Aim("tap"));
    Pause();
}

void Antics::DoubleTap() {
    const Vec2 point = Aim("double-tap");
    PushTap(point);
    // An integer Range leaves out its upper end, so the gap is zero to three.
    driver.Step(chance.Range(0, 4));
    PushTap(point);
    driver.Step();
    Pause();
}

void Antics::TapTwoThings() {
    // Both points are chosen before the first tap, so the second may land on something that the
    // first has already closed or covered.
    const Vec2 first = Aim("tap");
    const Vec2 second = Aim("and at once");
    PushTap(first);
    driver.Step(chance.Range(0, 2));
    PushTap(second);
    driver.Step();
    Pause();
}

void Antics::LongPress() {
    const Vec2 point = Aim("hold");
    Push(Kind::PointerDown, point);
    Pass(longPressSeconds);
    Push(Kind::PointerUp, point);
    driver.Step();
}

void Antics::TapAnywhere() {
    const Vec2 point = AnyPoint();
    note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    driver.TapAt(point);
    Pause();
}

void Antics::Drag() {
    const Vec2 from = Aim("drag");
    const Vec2 to = AnyPoint();
    Push(Kind::PointerDown, from);
    // A step goes before each move, which spreads the drag over several frames. From x 100 to 600
    // the pointer goes to 200, 400 and 600.
    for (const float share : {0.2f, 0.6f, 1.f}) {
        driver.Step();
        Push(Kind::PointerMove, from + (to - from) * share);
    }
    Push(chance.Value() < 0.9f ? Kind::PointerUp : Kind::PointerCancel, to);
    driver.Step();
    Pause();
}

void Antics::TurnWheel() {
    const Vec2 point = Aim("wheel over");
    driver.TurnWheel(point, chance.Range(-20.f, 12.f));
    Pause();
}

void Antics::Type() {
    const bool makesSense = chance.Value() < 0.6f;
    note(makesSense ? "fill in the form" : "type rubbish");
    if (makesSense)
        FillInForm(chance);
    else
        TypeRubbish(chance);
    driver.PressKey(chance.Value() < 0.3f ? Key::Backspace : Key::Enter);
}

void Antics::PressKey() {
    const int key = chance.Range(0, static_cast<int>(Key::Count));
    note(fmt::format("press key {}", key));
    driver.PressKey(static_cast<Key>(key), chance.Range(0.f, 0.1f));
}

void Antics::Wait() {
    const float seconds = chance.Range(0.5f, 3.5f);
    note(fmt::format("wait {:.1f}", seconds));
    Pass(seconds);
}

// The stick stays held, so that windows open under a pressed finger.
void Antics::Steer() {
    note("steer");
    driver.Steer(chance.InsideUnitCircle());
    Pass(chance.Range(0.2f, 1.5f));
}

// A fight at its own pace would take a thousand actions.
void Antics::HurryFight() {
    GameMgr& game = GameMgr::Instance();
    ActorPlayer& leader = *game.actorPlayer;
    const float draw = chance.Value();
    if (game.bGameWin || leader.bRealiving) {
        Wait();
    } else if (draw < 0.5f) {
        note("skip ahead in the level");
        SetFightProgress(std::min(game.mgrResume.fMissionProgress + chance.Range(0.05f, 0.3f), 1.f));
    } else if (draw < 0.75f) {
        note("gain experience");
        GameUI::Instance().UpdatePlayerExp(chance.Range(1, 1500));
    } else if (draw < 0.82f) {
        note("find a chest");
        SpecialBox::Place(leader.Position() + chance.InsideUnitCircle());
    } else if (draw < 0.96f) {
        note("strike every monster");
        // A blow may take the monster off the list of the living, so the loop runs over a copy,
        // and its own Ref keeps the monster during the blow.
        for (const Ref<ActorEnemy> monster : std::vector(ActorMgr::Instance()->AliveMonsters())) {
            DamageInfo blow{.receiver = *monster, .fDamage = monster->MaxHP()};
            monster->DoDamage(blow);
        }
    } else {
        note("strike the leader");
        DamageInfo blow{.receiver = leader, .fDamage = leader.MaxHP()};
        leader.DoDamage(blow);
    }
    Pause();
}

void Antics::MoveClock() {
    constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;
    constexpr int spans[] = {10 * minute, 3 * hour, 12 * hour, 2 * day, 9 * day, 70 * day};
    // The span is picked first and the time within it second, so the shortest span comes up as
    // often as the longest: for the first one the move is 0 to 599 seconds. One move in four goes
    // backwards.
    const int span = AnyOf(spans, chance);
    const int seconds = chance.Range(0, span) * (chance.Value() < 0.25f ? -1 : 1);
    note(fmt::format("move the clock by {} s", seconds));
    // Widened before the multiplication: 70 days are 6,048,000 s, and as milliseconds that no
    // longer fits 32 bits. The cast holds only while the clock in use is a SteppedClock.
    static_cast<SteppedClock&>(Use<Clock>()).Move(std::int64_t{seconds} * 1000);
    Pause();
}

void Antics::SwitchAway() {
    note("go to the background");
    App::Current().SetPaused(true);
    if (chance.Value() < 0.5f)
        MoveClock();
    App::Current().SetPaused(false);
    driver.Step();
}

void Antics::Restart() {
    constexpr SystemLanguage languages[] = {SystemLanguage::English, SystemLanguage::ChineseSimplified,
                                            SystemLanguage::ChineseTraditional};
    note("restart");
    // Kept across Reopen and set again before Start, so that a game can also start without a
    // network.
    const bool wasOffline = Use<Http>().offline;
    run.options.language = AnyOf(languages, chance);
    run.options.screenHeight = chance.Range(1280, 1601);
    run.Reopen();
    Use<Http>().offline = wasOffline;
    run.Start();
    Pass(chance.Range(0.f, 2.f));
}

void Antics::ToggleNetwork() {
    bool& offline = Use<Http>().offline;
    // While offline, this turns the network back on without a draw; while online, it drops it half
    // the time. So no outage outlasts the next toggle.
    offline = !offline && chance.Value() < 0.5f;
    note(offline ? "drop the network" : "have the network");
}

// Otherwise a rich save would never meet a shortage, and a new one would soon have no stamina to fight with.
void Antics::ChangeFortune() {
    constexpr materialsKey currencies[] = {materialsKey::matCash, materialsKey::matCoin, materialsKey::matLife};
    if (!GameInit::Instance().bLoaded)
        return Wait();
    const materialsKey key = AnyOf(currencies, chance);
    const bool loses = chance.Value() < 0.3f;
    note(fmt::format("{} {}", loses ? "lose all" : "find some", NameOf(key)));
    // A season is over before the monkey has earned the pass's hero boxes.
    if (!loses && !PassPortMgr::Instance().startDate.empty())
        PassPortMgr::Instance().addExp(chance.Range(1, 5000));
    if (loses)
        MaterialsMgr::DelNum(std::string(NameOf(key)), MaterialsMgr::GetNum(key));
    else
        RewardMgr::ObtainReward(key, chance.Range(1, 20'000), ItemPlayType::Default);
}

Vec2 Antics::Aim(std::string_view verb, Curiosity::Mood mood) {
    // Choose tests where nodes can be hit, so the layout must be up to date first. It returns only
    // nodes for which TapPoint found a point, which is what the dereference below relies on.
    Use<UserInterface>().LayOut();
    const Ref<Node> node = curiosity.Choose(mood);
    note(fmt::format("{} {}", verb, node ? node->Path() : "nothing"));
    return node ? *TapPoint(*node) : AnyPoint();
}

Vec2 Antics::AnyPoint() {
    return Use<Output>().CanvasSize() * Vec2{chance.Value(), chance.Value()};
}

void Antics::Pause() {
    if (chance.Value() < 0.75f)
        Pass(chance.Range(0.1f, 0.5f));
}

// Rounds up to whole frames: 0.25 s takes three steps, which is 0.3 s of game time. Zero or less
// takes none.
void Antics::Pass(float seconds) {
    for (; seconds > 0; seconds -= longFrame)
        App::Current().Step(longFrame);
}

} // namespace kestrun
