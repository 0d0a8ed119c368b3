#include "dev/drive/FightPlayer.h"

#include "dev/drive/WidgetSearch.h"

#include "engine/app/Time.h"
#include "engine/physics/Physics.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/map/MapMgr.h"
#include "fight/pickups/Exp.h"
#include "fight/pickups/ExpMgr.h"
#include "fight/waves/ActorMgr.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "levels/LevelId.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

#include <limits>

namespace kestrun {

namespace {

constexpr float thinkingTime = 0.1f;
constexpr int headingCount = 16;
/// How far ahead a heading is judged, in units.
constexpr float stride = 1;
/// Monsters farther away than this do not matter.
constexpr float alertDistance = 3;
constexpr float bossAlertDistance = 4;
constexpr float dangerWeight = 1.5f;

/// The nearest chest, or else the nearest gem, or else the nearest monster.
Vec2 Goal(Vec2 leader, const std::vector<Ref<ActorEnemy>>& monsters) {
    std::vector<Vec2> places = MapMgr::Instance().SpecialBoxes();
    if (places.empty()) {
        for (const Ref<Exp> gem : ExpMgr::Instance().Gems()) {
            if (gem->IsLying())
                places.push_back(gem->GetNode().Position());
        }
    }
    if (places.empty()) {
        for (const Ref<ActorEnemy> monster : monsters)
            places.push_back(monster->Position());
    }
    return places.empty() ? leader : std::ranges::min(places, {}, [=](Vec2 place) { return Distance(place, leader); });
}

float DangerAt(Vec2 point, const std::vector<Ref<ActorEnemy>>& monsters) {
    float danger = 0;
    for (const Ref<ActorEnemy> monster : monsters) {
        const float alert = monster->mMonsterType == EMMonsterType::normal ? alertDistance : bossAlertDistance;
        const float nearness = monster->bDeath ? 0 : std::max(alert - Distance(point, monster->Position()), 0.f);
        danger += nearness * nearness * nearness / alert;
    }
    return danger;
}

} // namespace

void SeatTeam(const std::vector<std::string>& kinds) {
    for (int passed = 0; kinds.size() > 2 && passed < 2 * levelsPerChapter; ++passed) {
        PlayerInfoMgr::Instance().passLevel(std::string(mainLevelMode), passed / levelsPerChapter + 1,
                                            passed % levelsPerChapter + 1);
    }
    BattleTeamMgr& teams = BattleTeamMgr::Instance();
    for (const TeamHeroInfo& seat : teams.getCurUseTeamList())
        teams.removeHeroInTeam(teams.getCurUseTeam(), seat.id);
    HeroDataMgr& roster = HeroDataMgr::Instance();
    for (int seat = 0; seat < std::ssize(kinds); ++seat) {
        roster.addHero(kinds[seat], Tables::materials().Int(kinds[seat], materialsType::quality), 1, 1);
        if (!teams.addHeroInTeam(teams.getCurUseTeam(), roster.heroInfos().back()->id, seat))
            throw std::invalid_argument(kinds[seat] + " cannot be seated");
    }
}

bool FightPlayer::PlayUntil(const std::function<bool()>& condition, float seconds) const {
    const double end = Time::Elapsed() + seconds;
    while (!condition() && Time::Elapsed() < end) {
        if (!TakeCard())
            driver.Steer(GameMgr::bGameRunning() ? Heading() : Vec2{});
        driver.Wait(thinkingTime);
    }
    driver.Steer({});
    driver.Step();
    return condition();
}

bool FightPlayer::TakeCard() const {
    const bool isLevelUp = UIManager::UIShowing("ChooseWeaponWindow");
    if (!isLevelUp && !UIManager::UIShowing("SpecialBoxWindow"))
        return false;
    driver.Steer({});
    if (isLevelUp)
        driver.Tap("ChooseWeaponWindow/card");
    else
        driver.Tap(FindShown("SpecialBoxWindow/takeOne").empty() ? "SpecialBoxWindow/take"
                                                                 : "SpecialBoxWindow/takeOne");
    return true;
}

Vec2 FightPlayer::Heading() {
    const Vec2 leader = GameMgr::Instance().actorPlayer->Position();
    const std::vector<Ref<ActorEnemy>> monsters = ActorMgr::Instance()->AliveMonsters();
    const Vec2 goal = Goal(leader, monsters);
    const Vec2 previous = GameMgr::Instance().GetJoystickAxis();
    const LayerMask walls = Physics::Mask("Obstacle");

    Vec2 best;
    float leastCost = std::numeric_limits<float>::max();
    for (int i = 0; i < headingCount; ++i) {
        const Vec2 heading = Vec2::FromAngle(360.f * static_cast<float>(i) / headingCount);
        const Vec2 point = leader + heading * stride;
        // Keeping its course takes it round an obstacle instead of back and forth before it.
        const float cost =
            Distance(point, goal) + dangerWeight * DangerAt(point, monsters) - Dot(heading, previous) / 2;
        if (cost < leastCost && !Use<Physics>().AnyInCircle(leader + heading * (stride * 0.6f), 0.3f, walls)) {
            leastCost = cost;
            best = heading;
        }
    }
    return best == Vec2{} ? Vec2{1, 0} : best;
}

} // namespace kestrun
