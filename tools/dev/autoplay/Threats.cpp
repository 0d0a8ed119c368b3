/*
 * Turns living monsters, bullets in flight and active warning marks into one flat list of Threat
 * values, then drops those out of range. The list is a snapshot built anew on each call. Clearance
 * carries it forward in time, so a caller can ask about several future moments without touching
 * the fight again.
 */
#include "dev/autoplay/Threats.h"

#include "engine/physics/Shape.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/waves/ActorMgr.h"
#include "frame/ObjectPoolMgr.h"
#include "skills/bullets/BulletMgr.h"
#include "skills/bullets/monsters/MonsterPoisons.h"
#include "skills/bullets/monsters/MonsterShots.h"

namespace kestrun {
namespace {

constexpr float hunterWeight = 3;
/// Room to step out of a charge.
constexpr float hunterBerth = 2.6f;
constexpr float shotWeight = 2;
constexpr float shotRadius = 0.3f;
// The warning marks, and their sizes at a scale of 1.
constexpr std::string_view chargeLane = "Effects/Monsters/ChargeLane";
constexpr Vec2 laneSize{6.1f, 1.6f};
constexpr std::string_view landingMark = "Effects/Monsters/LandingMark";
constexpr float landingRadius = 1.1f;

void AddMonsters(std::vector<Threat>& threats) {
    for (const Ref<ActorEnemy> monster : ActorMgr::Instance()->AliveMonsters()) {
        if (!monster->bDeath) {
            const bool isHunter = monster->mMonsterType != EMMonsterType::normal;
            threats.push_back({.area = monster->collider->WorldOutline(),
                               .velocity = monster->vForward * monster->propertyResult.fMoveSpeed,
                               .chases = monster->moveType == EMMoveType::followPalyer,
                               .weight = isHunter ? hunterWeight : 1});
            if (isHunter)
                threats.back().berth = hunterBerth;
        }
    }
}

void AddShotsAndPoison(std::vector<Threat>& threats) {
    for (const Ref<FlyingObject>& bullet : BulletMgr::Instance()->Alive()) {
        if (bullet.As<MonsterShot>()) {
            // Shots get one fixed radius, whatever their own size, and fly on in a straight line.
            threats.push_back({.area = Outline::Circle(bullet->Position(), shotRadius),
                               .velocity = bullet->vDir * bullet->skillCombat->bulletSpeed,
                               .weight = shotWeight});
        } else if (bullet.As<Bullet_M_SiWangFangDu>()) {
            // Poison has no velocity and keeps the default weight and berth, so it counts like a
            // plain monster that stands still.
            threats.push_back({Outline::Circle(bullet->Position(), bullet->skillCombat->harmRge)});
        } else if (const auto trail = bullet.As<Bullet_M_XingZouFangDu>()) {
            // A trail becomes one threat for each puddle, each with its own radius.
            for (const auto& puddle : trail->Points())
                threats.push_back({Outline::Circle(puddle.pos, trail->RadiusOf(puddle))});
        }
    }
}

void AddWarnings(std::vector<Threat>& threats) {
    for (const Node* mark : ObjectPoolMgr::Instance().GetNode().Children()) {
        if (!mark->IsActive())
            continue;
        if (mark->name == chargeLane) {
            const Vec2 along = Vec2::FromAngle(mark->WorldRotation());
            const Vec2 size = laneSize * mark->Scale().x;
            // The node sits at the near end of the lane, so the box's centre lies half a length
            // ahead of it: 3.05 units at a scale of 1. The x scale stretches both length and
            // width.
            threats.push_back({.area = Outline::Box(mark->WorldPosition() + along * (size.x / 2), size, along),
                               .weight = hunterWeight});
        } else if (mark->name == landingMark) {
            threats.push_back({.area = Outline::Circle(mark->WorldPosition(), landingRadius * mark->Scale().x),
                               .weight = hunterWeight});
        }
    }
}

} // namespace

float Threat::Clearance(Vec2 point, float seconds) const {
    // Any shape but a circle is judged where it stands now, whatever its velocity.
    if (!area.IsCircle())
        return Distance(area.ClosestPoint(point), point);
    // A chaser may come from wherever the leader goes, so its whole path is taken off the
    // distance. At 5 units, with speed 2 and radius 0.5, 3.3 units are left after 0.6 seconds. The
    // result is negative once the two overlap.
    if (chases)
        return Distance(area.centre, point) - velocity.Length() * seconds - area.radius;
    return Distance(area.centre + velocity * seconds, point) - area.radius;
}

std::vector<Threat> ThreatsAround(Vec2 centre, float range) {
    std::vector<Threat> threats;
    AddMonsters(threats);
    AddShotsAndPoison(threats);
    AddWarnings(threats);
    // At 0 seconds velocity plays no part, and the range is measured to the threat's edge instead
    // of its centre.
    std::erase_if(threats, [=](const Threat& threat) { return threat.Clearance(centre, 0) > range; });
    return threats;
}

} // namespace kestrun
