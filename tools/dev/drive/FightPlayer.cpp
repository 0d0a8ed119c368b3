/*
 * Plays a running fight by pointer input, and prepares teams and progress for one. The bot's loop
 * takes a card if a window offers one, otherwise steers where the pilot heads, and then waits one
 * reaction time before it looks again. The free functions send no input: they write straight to
 * the shared managers, so their effects outlast the call.
 */
#include "dev/drive/FightPlayer.h"

#include "dev/autoplay/CardAppeal.h"
#include "dev/drive/WidgetSearch.h"
#include "engine/app/Time.h"
#include "fight/GameMgr.h"
#include "fight/hud/GameUI.h"
#include "fight/windows/BoxItem.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "levels/LevelId.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

constexpr std::string_view offeredCard = "ChooseWeaponWindow/card";

// Names the card by its place among those shown, so if the third appeals most this gives
// "ChooseWeaponWindow/card[2]". The first of equals wins. With no card shown yet the place is 0.
std::string BestCard() {
    const std::vector<Ref<Node>> cards = FindShown(offeredCard);
    const auto appeal = [](const Ref<Node>& card) { return CardAppeal(card->Get<BoxItem>().Offer()); };
    return fmt::format("{}[{}]", offeredCard, std::ranges::max_element(cards, {}, appeal) - cards.begin());
}

} // namespace

// Turns a running count into a chapter and a level, both from 1. With five levels to a chapter,
// the seventh has `passed` 6 and becomes chapter 6 / 5 + 1 = 2, level 6 % 5 + 1 = 2.
void PassLevels(int count) {
    for (int passed = 0; passed < count; ++passed) {
        PlayerInfoMgr::Instance().passLevel(std::string(mainLevelMode), passed / levelsPerChapter + 1,
                                            passed % levelsPerChapter + 1);
    }
}

void SeatTeam(const std::vector<std::string>& kinds) {
    if (kinds.size() > 2)
        PassLevels(2 * levelsPerChapter);
    BattleTeamMgr& teams = BattleTeamMgr::Instance();
    // Empties the team first, so that the new heroes meet free seats.
    for (const TeamHeroInfo& seat : teams.getCurUseTeamList())
        teams.removeHeroInTeam(teams.getCurUseTeam(), seat.id);
    HeroDataMgr& roster = HeroDataMgr::Instance();
    for (int seat = 0; seat < std::ssize(kinds); ++seat) {
        // The next line takes the last hero of the roster for the one just added, so nothing may
        // add another in between.
        roster.addHero(kinds[seat], Tables::materials().Int(kinds[seat], materialsType::quality), 1, 1);
        if (!teams.addHeroInTeam(teams.getCurUseTeam(), roster.heroInfos().back()->id, seat))
            throw std::invalid_argument(kinds[seat] + " cannot be seated");
    }
}

// Sets the share and the collected count together so that they agree: 0.5 of a target of 300 gives
// 150. The display is refreshed last, from the new values.
void SetFightProgress(float share) {
    GameMgr& game = GameMgr::Instance();
    game.mgrResume.fMissionProgress = share;
    game.mgrResume.iCurCollectExp = RoundToInt(share * static_cast<float>(game.iTargetExpCount));
    GameUI::Instance().UpdateLevelPro();
}

// The condition is tested before each move, so one that already holds costs only the closing
// frame. The result is read after that frame.
bool FightPlayer::PlayUntil(const std::function<bool()>& condition, float seconds) {
    const double end = Time::Elapsed() + seconds;
    while (!condition() && Time::Elapsed() < end) {
        // Steers only when there was no card to take. A zero heading lets go of the joystick while
        // no fight is running.
        if (!TakeCard())
            driver.Steer(GameMgr::bGameRunning() ? pilot.Heading() : Vec2{});
        driver.Wait(reactionSeconds);
    }
    // `Steer` leaves the frames to its caller, so the release needs this step to reach the game.
    driver.Steer({});
    driver.Step();
    return condition();
}

// A level-up goes before a chest if both windows show. Only level-ups add to `choices`, since the
// flag counts as 1 or 0.
bool FightPlayer::TakeCard() {
    const bool isLevelUp = UIManager::UIShowing("ChooseWeaponWindow");
    if (!isLevelUp && !UIManager::UIShowing("SpecialBoxWindow"))
        return false;
    // Lets go of the joystick before the pointer is needed for the tap.
    driver.Steer({});
    choices += isLevelUp;
    if (isLevelUp)
        driver.Tap(BestCard());
    else
        driver.Tap(FindShown("SpecialBoxWindow/takeOne").empty() ? "SpecialBoxWindow/take"
                                                                 : "SpecialBoxWindow/takeOne");
    return true;
}

} // namespace kestrun
