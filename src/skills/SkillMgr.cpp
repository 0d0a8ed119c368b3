/*
 * Works out the figures for one cast of a skill, picks points around an origin with the enemies'
 * own positions first, and sets a shot off. Most figures start as a field of the record plus the
 * same field of its growth record; the actor's rate and fixed additions then go on top if the
 * skill accepts that property. Nothing is cached here, so a call sees the actor's properties as
 * they stand at that moment.
 */
#include "skills/SkillMgr.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "fight/actors/ActorEnemy.h"
#include "skills/Heading.h"
#include "skills/SkillCombat.h"
#include "skills/Targeting.h"
#include "skills/actions/SkillActionBase.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

constexpr int firesBackwards = 4;
// Size of the query's buffer: in a larger crowd, the shapes farthest from the middle of the screen
// are left out.
constexpr std::size_t maxEnemiesSeen = 256;
/// From this try on, a random point is taken wherever it falls.
constexpr int lastResortTry = 200;

template <class Number>
Number WithGrowth(const SkillCombat& skill, Number SkillCombat::*field) {
    // Growth is null when the growth table has no row of the same id and level, so this must come
    // before the dereference below.
    if (!skill.growth)
        throw std::out_of_range(fmt::format("the skill \"{}\" has no growth at level {}", skill.skillId, skill.level));
    return skill.*field + skill.growth->*field;
}

// Compares ids only, so the weapon still counts as the initial one after a level-up.
bool IsInitialWeapon(const ActorBase& actor, const SkillCombat& skill) {
    return skill.skillId == actor.baseProperty.initialBd;
}

/// 0 unless the skill accepts the property.
float Addition(const ActorBase& actor, const SkillCombat& skill, PropertyId id, BattleAddInfoType kind) {
    if (!SkillMgr::isEffect(id, skill))
        return 0;
    return actor.getPropertyAddById(id, IsInitialWeapon(actor, skill), kind == BattleAddInfoType::Rate);
}

float WithAdditions(float base, const ActorBase& actor, const SkillCombat& skill, PropertyId id) {
    // The rate scales the base alone and the fixed part comes after it: a base of 10 with a rate
    // of 0.2 and a fixed 3 gives 10 * 1.2 + 3 = 15.
    return base * (1 + Addition(actor, skill, id, BattleAddInfoType::Rate)) +
           Addition(actor, skill, id, BattleAddInfoType::Fixed);
}

std::vector<Vec2> EnemiesWithin(const Rect& screen, float radius) {
    std::array<Ref<Shape>, maxEnemiesSeen> hit;
    const int count =
        Use<Physics>().OverlapBox(screen.Centre(), screen.Size(), Physics::Mask(ActorEnemy::physicsLayer), hit);
    std::vector<Vec2> positions;
    for (const Ref<Shape> shape : std::span(hit).first(count)) {
        // The query matches shapes that touch the box, while this measures from the node's
        // position, which may itself lie a little outside the screen.
        if (const Vec2 position = shape->GetNode().WorldPosition(); Distance(position, screen.Centre()) <= radius)
            positions.push_back(position);
    }
    return positions;
}

/// Drops both points of every pair that is nearer than `spacing`.
std::vector<Vec2> WithoutCrowded(const std::vector<Vec2>& points, float spacing) {
    std::vector<Vec2> apart;
    for (const Vec2& point : points) {
        // A point is told from itself by address, so two enemies on the very same spot still crowd
        // each other. The test runs against all points, not just the kept ones: at 0, 2 and 4 with
        // a spacing of 3, all three go.
        const auto crowds = [&](const Vec2& other) { return &other != &point && Distance(other, point) < spacing; };
        if (std::ranges::none_of(points, crowds))
            apart.push_back(point);
    }
    return apart;
}

} // namespace

void SkillMgr::DoAction(const ExeActionInfoPtr& exeInfo) {
    // Must be set before `Do`, because the targeting functions query the physics with this mask.
    exeInfo->iEnemyLayerMask = Physics::Mask(ActorEnemy::physicsLayer);
    exeInfo->skillInfo.exeSkill->Do(exeInfo);
}

int SkillMgr::GetBulletNum(const ActorBase& ac, const SkillCombat& skill) {
    const auto base = static_cast<float>(WithGrowth(skill, &SkillCombat::bulletNum));
    // The cast drops the fraction: 3 bullets with a rate of 0.5 make 4.5, so 4 are fired.
    return static_cast<int>(WithAdditions(base, ac, skill, PropertyId::BulletNum));
}

float SkillMgr::GetBulletSpeed(const ActorBase& ac, const SkillCombat& skill) {
    return WithAdditions(WithGrowth(skill, &SkillCombat::bulletSpeed), ac, skill, PropertyId::BulletSpeed);
}

float SkillMgr::GetSkillAtk(const ActorBase& ac, const SkillCombat& skill) {
    return ac.getBaseProperty(PropertyId::Atk, IsInitialWeapon(ac, skill), true) +
           WithGrowth(skill, &SkillCombat::basAtk);
}

float SkillMgr::GetSkillAtkCft(const ActorBase& ac, const SkillCombat& skill) {
    const float base = WithGrowth(skill, &SkillCombat::atkCft);
    if (!isEffect(PropertyId::Atk, skill))
        return base;
    // Only the outer layer: the basic one is part of the attack itself.
    return base + ac.getPropertyAddById(PropertyId::Atk, false, IsInitialWeapon(ac, skill), true);
}

float SkillMgr::GetSkillExtraDamage(const ActorBase& ac, const SkillCombat& skill) {
    // The rate is added to the record's share, not multiplied with it: 0.1 and 0.2 give 0.3.
    return WithGrowth(skill, &SkillCombat::finalDmg) +
           Addition(ac, skill, PropertyId::ExtraDamage, BattleAddInfoType::Rate);
}

float SkillMgr::GetSkillExtraDamageFixed(const ActorBase& ac, const SkillCombat& skill) {
    return Addition(ac, skill, PropertyId::ExtraDamage, BattleAddInfoType::Fixed);
}

int SkillMgr::GetBulletPenetrateCount(const ActorBase& ac, const SkillCombat& skill) {
    const int base = WithGrowth(skill, &SkillCombat::penetrateNum);
    if (!isEffect(PropertyId::Penetrate, skill))
        return base;
    return base + static_cast<int>(ac.getProperty(PropertyId::Penetrate, IsInitialWeapon(ac, skill), true));
}

float SkillMgr::GetRepel(const ActorBase& ac, const SkillCombat& skill) {
    return WithAdditions(WithGrowth(skill, &SkillCombat::repel), ac, skill, PropertyId::Repel);
}

float SkillMgr::GetSkillCD(const ActorBase& ac, const SkillCombat& skill) {
    // Additions can outweigh the gap: 2 seconds at a rate of -1.2 would come to -0.4, which
    // becomes 0.
    return std::max(WithAdditions(skill.shotGap, ac, skill, PropertyId::Cd), 0.f);
}

float SkillMgr::GetSkillDuration(const ActorBase& ac, const SkillCombat& skill) {
    return WithAdditions(skill.duration, ac, skill, PropertyId::Duration);
}

float SkillMgr::GetSkillScale(const ActorBase& ac, const SkillCombat& skill) {
    // Returns before growth is looked at, so an unscaled skill needs no growth record here.
    if (!skill.isScaled)
        return 1;
    return WithAdditions(WithGrowth(skill, &SkillCombat::harmRge), ac, skill, PropertyId::DamageRange);
}

bool SkillMgr::isEffect(PropertyId effectId, const SkillCombat& skill) {
    return skill.acceptedProperties[static_cast<std::size_t>(effectId)];
}

std::vector<Vec2> SkillMgr::GetInScreenPoss(Vec2 origin, int bc, float radius, float inteval) {
    const Rect screen = ScreenBox(origin);
    std::vector<Vec2> points = WithoutCrowded(EnemiesWithin(screen, radius), inteval);
    // The lower bound of 0 matters for a negative `bc`: an empty list would otherwise count as too
    // long, and there would be nothing to erase.
    while (std::ssize(points) > std::max(bc, 0))
        points.erase(points.begin() + Random::Index(points.size()));

    // `tries` counts for the whole loop, not for each point. Once it reaches `lastResortTry` every
    // pass adds a point, so the loop ends: with 5 points still missing, at try 204 at the latest.
    // Those late points may be off the screen or closer together than `inteval`.
    for (int tries = 1; std::ssize(points) < bc; ++tries) {
        const Vec2 direction = FromHeading(RandomHeading());
        const Vec2 anywhere = origin + direction * Random::Range(0.f, radius);
        const Vec2 seen = ClampedTo(screen, anywhere);
        if (tries >= lastResortTry)
            points.push_back(anywhere);
        else if (std::ranges::none_of(points, [&](Vec2 other) { return Distance(other, seen) < inteval; }))
            points.push_back(seen);
    }
    return points;
}

Vec2 SkillMgr::GetAtkDir(Vec2 curForward, const SkillCombat& sc) {
    return sc.atkTarget == firesBackwards ? -curForward : curForward;
}

} // namespace kestrun
