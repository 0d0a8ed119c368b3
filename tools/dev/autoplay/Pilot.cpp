/*
 * Makes two choices on each call to Heading. Goal picks a target by weighing each prize's worth
 * against its distance, and Heading then scores evenly spread directions by the harm foreseen
 * along them, less the pull of the goal and of the last course. The cheapest direction becomes the
 * new course. The course, the current errand and the shunned places last from call to call, so a
 * target not reached by its deadline is passed over for a while. Deadlines are in the fight's play
 * time.
 */
#include "dev/autoplay/Pilot.h"

#include "dev/autoplay/Threats.h"
#include "engine/physics/Physics.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/map/MapMgr.h"
#include "fight/pickups/DropItem.h"
#include "fight/pickups/Exp.h"
#include "fight/pickups/ExpMgr.h"
#include "fight/waves/ActorMgr.h"
#include "frame/ObjectPoolMgr.h"

#include <limits>

namespace kestrun {
namespace {

constexpr int headingCount = 16;
/// The seconds ahead at which a heading is judged.
constexpr float foresight[] = {0.15f, 0.35f, 0.6f};
// In units.
constexpr float sightRange = 6;
constexpr float wallClearance = 0.3f;
constexpr Vec2 feetOffset{0, -0.25f};
/// What a touch costs, where heading straight for the goal gains 1.
constexpr float touchCost = 3;
constexpr float wallCost = 2;
/// Keeping its course takes the bot round an obstacle instead of back and forth before it.
constexpr float courseGain = 0.45f;

// Next to a gem's experience.
constexpr float chestWorth = 2000;
constexpr float itemWorth = 100;
/// What it is worth to have a boss or an elite within reach of the weapons.
constexpr float hunterWorth = 150;
constexpr float hunterReach = 5;
constexpr float errandSeconds = 8;
constexpr float shunSeconds = 10;
constexpr float shunDistance = 1.5f;

struct Prize {
    Vec2 place;
    float worth;
};

std::vector<Prize> Prizes(Vec2 leader) {
    std::vector<Prize> prizes;
    for (const Vec2 chest : MapMgr::Instance().SpecialBoxes())
        prizes.push_back({chest, chestWorth});
    for (const Ref<Exp> gem : ExpMgr::Instance().Gems()) {
        if (gem->IsLying())
            prizes.push_back({gem->GetNode().Position(), static_cast<float>(gem->iExpValue)});
    }
    // The pool's node holds objects of several kinds side by side, and inactive ones too, so both
    // the state and the name must match.
    for (const Node* pooled : ObjectPoolMgr::Instance().GetNode().Children()) {
        if (pooled->IsActive() && pooled->name == DropItem::poolPath)
            prizes.push_back({pooled->Position(), itemWorth});
    }
    for (const Ref<ActorEnemy> monster : ActorMgr::Instance()->AliveMonsters()) {
        const bool isHunter = monster->mMonsterType != EMMonsterType::normal;
        // A boss or elite attracts only from beyond 5 units. Nearer than that it is worth 1, like
        // any plain monster, so the bot is not drawn right up to it.
        const bool isTooFar = isHunter && Distance(monster->Position(), leader) > hunterReach;
        prizes.push_back({monster->Position(), isTooFar ? hunterWorth : 1});
    }
    return prizes;
}

float Risk(Vec2 from, Vec2 velocity, const std::vector<Threat>& threats, LayerMask walls) {
    float risk = 0;
    Vec2 point = from;
    bool isBlocked = false;
    for (const float seconds : foresight) {
        const Vec2 next = from + velocity * seconds;
        // Once one look ahead hits a wall, the later ones count as blocked too, and the threats
        // are judged at the last free point. A wall met at the first look costs 2 + 0.86 + 0.5,
        // and one met only at the last costs 0.5.
        isBlocked = isBlocked || Use<Physics>().AnyInCircle(next + feetOffset, wallClearance, walls);
        point = isBlocked ? point : next;
        risk += isBlocked ? wallCost * foresight[0] / seconds : 0;
        for (const Threat& threat : threats) {
            const float nearness = std::max(1 - threat.Clearance(point, seconds) / threat.berth, 0.f);
            // Squaring keeps the edge of the berth cheap: at half the berth, a weight of 1 costs 3
            // * 0.25 * 0.65, about 0.49, at 0.35 seconds. The last factor discounts later looks
            // and would turn negative for a foresight above 1 second.
            risk += touchCost * threat.weight * nearness * nearness * (1 - seconds);
        }
    }
    return risk;
}

} // namespace

Vec2 Pilot::Heading() {
    const ActorPlayer& leader = *GameMgr::Instance().actorPlayer;
    const Vec2 here = leader.Position();
    // This must come before the loop, which overwrites the course that is read here.
    const Vec2 wish = (Goal(here) - here).Normalized() + course * courseGain;
    const std::vector<Threat> threats = ThreatsAround(here, sightRange);
    const LayerMask walls = Physics::Mask("Obstacle");

    float leastCost = std::numeric_limits<float>::max();
    for (int i = 0; i < headingCount; ++i) {
        const Vec2 heading = Vec2::FromAngle(360.f * static_cast<float>(i) / headingCount);
        const float cost = Risk(here, heading * leader.propertyResult.fMoveSpeed, threats, walls) - Dot(heading, wish);
        if (cost < leastCost) {
            leastCost = cost;
            course = heading;
        }
    }
    return course;
}

Vec2 Pilot::Goal(Vec2 leader) {
    const double now = GameMgr::Instance().mgrResume.fPlayTime;
    std::erase_if(shunned, [now](const Errand& failed) { return failed.until < now; });
    if (errand && errand->until < now)
        shunned.push_back({errand->place, now + shunSeconds});

    Vec2 goal = leader;
    float mostAppeal = 0;
    for (const Prize& prize : Prizes(leader)) {
        // The 1 keeps the quotient finite when the leader stands on the prize. A gem of 10 at a
        // distance of 3 scores 10 / 10 = 1, while a chest at 20 scores 2000 / 401, about 5, and
        // wins.
        const float appeal = prize.worth / (1 + (prize.place - leader).SquaredLength());
        if (appeal > mostAppeal && !IsShunned(prize.place)) {
            mostAppeal = appeal;
            goal = prize.place;
        }
    }
    // A goal that stays within 0.75 of the errand's place keeps the old deadline, and one further
    // off starts a new errand. The errand's place is not updated, so a monster that walks away
    // from it restarts the clock.
    if (!errand || Distance(errand->place, goal) > shunDistance / 2)
        errand = Errand{goal, now + errandSeconds};
    return goal;
}

bool Pilot::IsShunned(Vec2 place) const {
    return std::ranges::any_of(shunned,
                               [=](const Errand& failed) { return Distance(failed.place, place) < shunDistance; });
}

} // namespace kestrun
