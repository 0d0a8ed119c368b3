/*
 * Picks targets for four weapons and launches their bullets. Three of them space their releases
 * with Stagger, but differ in what is settled beforehand: shuriken directions and shell points are
 * fixed in Do, while an axe after the first chooses its monster when it is thrown. The gunfire
 * zones are placed together without delay.
 */
#include "skills/actions/weapons/AimedActions.h"

#include "engine/physics/Shape.h"
#include "fight/actors/ActorBase.h"
#include "skills/SkillMgr.h"
#include "skills/Targeting.h"
#include "skills/actions/weapons/HeadingSpread.h"

namespace kestrun {
namespace {

/// Where a shell appears, from its target.
constexpr Vec2 dropHeight{0, 10};
/// More than any crowd that fits within the artillery's reach.
constexpr std::size_t maxEnemiesInReach = 1024;
constexpr float zoneSpacing = 1;

/// What the axes of one shot share.
struct AxeTargets {
    // Shrinks as targets are taken; monsters that arrive after the skill began are not added.
    std::vector<Ref<ActorBase>> untaken;
    Ref<ActorBase> current;

    // Keeps the last target when none is left. With 2 monsters and 4 axes, the third and fourth go
    // after the second monster.
    void TakeNearest(Vec2 point) {
        if (const Ref<ActorBase> nearest = Nearest(untaken, point)) {
            current = nearest;
            std::erase(untaken, nearest);
        }
    }
};

} // namespace

REGISTER_CLASS(SkillAction_ShouLiJian);
REGISTER_CLASS(SkillAction_ZhanFu);
REGISTER_CLASS(SkillAction_PaoHuoZhiYuan);
REGISTER_CLASS(SkillAction_JiaTeLin_Xian);

void SkillAction_ShouLiJian::Do(const ExeActionInfoPtr& exeInfo) {
    const Vec2 origin = exeInfo->Caster().Position();
    std::vector<Ref<ActorBase>> candidates = EnemiesOnScreen(*exeInfo);
    const int count = BulletCount(*exeInfo);
    const int enhanced = DrawEnhanced(count);
    for (int i = 0; i < count; ++i) {
        Ref<ActorBase> target;
        if (i == 0) {
            target = Nearest(candidates, origin);
        } else if (!candidates.empty()) {
            target = candidates[Random::Index(candidates.size())];
            std::erase(candidates, target);
        }
        // Without a target the shuriken flies in a random direction. The direction is settled
        // here, so it does not follow a monster that moves before the release.
        const Vec2 direction = target ? (target->Position() - origin).Normalized() : FromHeading(RandomHeading());
        Stagger(exeInfo, i, [=, this] { Release(exeInfo, {.direction = direction, .enhanced = i == enhanced}); });
    }
}

void SkillAction_ZhanFu::Do(const ExeActionInfoPtr& exeInfo) {
    // Shared by the delayed throws, so a target taken by one is gone for the next.
    const auto targets = std::make_shared<AxeTargets>();
    targets->untaken = EnemiesOnScreen(*exeInfo);
    targets->TakeNearest(exeInfo->Caster().Position());
    for (int i = 0, count = BulletCount(*exeInfo); i < count; ++i) {
        Stagger(exeInfo, i, [=, this] {
            if (i > 0)
                targets->TakeNearest(exeInfo->Caster().Position());
            Release(exeInfo, {.target = targets->current});
        });
    }
}

void SkillAction_PaoHuoZhiYuan::Do(const ExeActionInfoPtr& exeInfo) {
    int index = 0;
    for (const Vec2 target : PickTargets(*exeInfo, BulletCount(*exeInfo)))
        Stagger(exeInfo, index++, [=, this] { ReleaseAt(exeInfo, target + dropHeight, {.point = target}); });
}

std::vector<Vec2> SkillAction_PaoHuoZhiYuan::PickTargets(const ExeActionInfo& shot, int count) const {
    const Vec2 origin = shot.Caster().Position();
    const float reach = Skill().atkDistance;
    std::array<Ref<Shape>, maxEnemiesInReach> enemies;
    const int enemyCount = Use<Physics>().OverlapCircle(origin, reach, shot.iEnemyLayerMask, enemies);

    std::vector<Vec2> targets;
    HeadingSpread spread;
    // Ends even if the spread keeps giving nothing: a turn without a heading adds no point, but
    // after `maxDraws` turns RandomHeading supplies one.
    for (int draws = 0; std::ssize(targets) < count; ++draws) {
        // Equal numbers are not enough: 5 enemies for 5 shells still give random points. Shells
        // pick independently, so two may share an enemy.
        if (enemyCount > count) {
            const Vec2 enemy = enemies[Random::Range(0, enemyCount)]->GetNode().WorldPosition();
            targets.push_back(ClampedTo(ScreenBox(origin), enemy));
        } else if (const auto heading = draws < HeadingSpread::maxDraws ? spread.Draw() : RandomHeading()) {
            targets.push_back(RandomPointOnScreen(origin, *heading, reach));
        }
    }
    return targets;
}

void SkillAction_JiaTeLin_Xian::Do(const ExeActionInfoPtr& exeInfo) {
    const Vec2 origin = exeInfo->Caster().Position();
    // Takes `bulletNum` directly instead of calling BulletCount, which is what leaves bonuses out.
    for (const Vec2 point : SkillMgr::GetInScreenPoss(origin, Skill().bulletNum, Skill().atkDistance, zoneSpacing))
        ReleaseAt(exeInfo, point);
}

} // namespace kestrun
