/*
 * Works out how many bullets a shot has and a direction for each, then leaves the start of each to
 * `WeaponAction`. The ring and the drones are released within the call, while the staggered kinds
 * queue one step per bullet. A queued step holds copies of the shot and its values, since the
 * locals are gone when it runs, but it also uses `this`, so the action must outlive it.
 */
#include "skills/actions/weapons/ScatterActions.h"

#include "engine/base/Strings.h"
#include "skills/actions/weapons/HeadingSpread.h"

namespace kestrun {

REGISTER_CLASS(SkillAction_ChuiZi);
REGISTER_CLASS(SkillAction_ChuiZi_Mo);
REGISTER_CLASS(SkillAction_GongJian);
REGISTER_CLASS(SkillAction_DunPai);
REGISTER_CLASS(SkillAction_HuoQiuFaSheQi);
REGISTER_CLASS(SkillAction_ZiBaoWuRenJi);
REGISTER_CLASS(SkillAction_YeDanPenSheQi);

void SkillAction_ChuiZi::Do(const ExeActionInfoPtr& exeInfo) {
    // `at` throws if the skill has fewer than two parameters. With -0.3 and 0.3 the directions lie
    // between (-0.3, 1) and (0.3, 1).
    const std::vector<std::string> range = Skill().Parameters();
    const float least = ParseFloat(range.at(0));
    const float most = ParseFloat(range.at(1));
    const int count = BulletCount(*exeInfo);
    const int enhanced = DrawEnhanced(count);
    for (int i = 0; i < count; ++i) {
        const FlyArgs values{.direction = {Random::Range(least, most), 1}, .enhanced = i == enhanced};
        Stagger(exeInfo, i, [=, this] { Release(exeInfo, values); });
    }
}

void SkillAction_ChuiZi_Mo::Do(const ExeActionInfoPtr& exeInfo) {
    // `RingStep` is reached only with a count of at least 1, because an empty ring never enters
    // the loop.
    for (int i = 0, count = BulletCount(*exeInfo); i < count; ++i)
        Release(exeInfo, {.direction = FromHeading(static_cast<float>(i * RingStep(count)))});
}

void SkillAction_GongJian::Scatter(const ExeActionInfoPtr& exeInfo, int count) const {
    const int enhanced = DrawEnhanced(count);
    for (int i = 0; i < count; ++i) {
        Stagger(exeInfo, i, [=, this] {
            // Drawn when the step runs, unlike the enhanced index, which has to be settled once
            // for the whole shot.
            const float heading = RandomHeading() * static_cast<float>(count);
            Release(exeInfo, {.direction = FromHeading(heading), .enhanced = i == enhanced});
        });
    }
}

void SkillAction_DunPai::Do(const ExeActionInfoPtr& exeInfo) {
    Scatter(exeInfo, iSkillLevel == SkillCombat::xianLevel ? Skill().bulletNum : BulletCount(*exeInfo));
}

void SkillAction_HuoQiuFaSheQi::Do(const ExeActionInfoPtr& exeInfo) {
    for (int i = 0, count = BulletCount(*exeInfo); i < count; ++i) {
        // Bullet 0 multiplies its random heading by 0, which is what makes the first one go
        // straight up.
        const Vec2 direction = FromHeading(RandomHeading() * static_cast<float>(i));
        Stagger(exeInfo, i, [=, this] { Release(exeInfo, {.direction = direction}); });
    }
}

void SkillAction_ZiBaoWuRenJi::Do(const ExeActionInfoPtr& exeInfo) {
    HeadingSpread spread;
    float heading = 0;
    for (int i = 0, count = BulletCount(*exeInfo); i < count; ++i) {
        std::optional<float> drawn;
        // The first drone fits at once, as there is no lowest heading yet. After one at 50, a draw
        // of 35 is refused (15 below) and one of 30 is taken and becomes the new lowest. The limit
        // ends the search when no draw can fit any more.
        for (int draws = 0; !drawn && draws < HeadingSpread::maxDraws; ++draws)
            drawn = spread.Draw();
        // A drone that finds no room follows the one before.
        heading = drawn.value_or(heading);
        Release(exeInfo, {.direction = FromHeading(heading), .silent = i != 0});
    }
}

} // namespace kestrun
