/*
 * Summons monsters in two steps: Do picks the spots and plays an effect on each, and Summon asks
 * for the monsters there after a short delay. OffsetOf turns the placement from the parameters
 * into an offset from the caster. The spots are picked once and shared by both steps, because a
 * second random pick would put monster and effect apart.
 */
#include "skills/actions/monsters/SkillAction_M_ZhaoHuanXiaoGuai.h"

#include "engine/app/Log.h"
#include "fight/actors/ActorEnemy.h"
#include "fight/waves/ActorMgr.h"
#include "levels/LevelTables.h"
#include "skills/Heading.h"
#include "skills/SkillCombat.h"

namespace kestrun {
namespace {

constexpr const char* summonEffect = "effects/Monster Skills/Prefab/FX_guaiwu_zhaohuan";
// Longer than `summonDelay`, so the monsters come while the effect is still playing.
constexpr float summonEffectTime = 1;
constexpr float summonDelay = 0.3f;

void Summon(const std::string& monsterKey, int dropPercent, const std::vector<Vec2>& spots) {
    const auto row = Tables::monster().GetByKey(monsterKey);
    const ActorInfo info{.strMapID = row.Text(monsterType::levelId),
                         .strMonsterID = row.Text(monsterType::monsterId),
                         .iDropPercent = dropPercent,
                         .iLotNum = row.Int(monsterType::lotNum)};
    for (const Vec2 spot : spots)
        ActorMgr::Instance()->CreateMonster(info, spot);
}

} // namespace

REGISTER_CLASS(SkillAction_M_ZhaoHuanXiaoGuai);

void SkillAction_M_ZhaoHuanXiaoGuai::Do(const ExeActionInfoPtr& exeInfo) {
    const std::vector<std::string> fields = Skill().Parameters();
    const auto placement = static_cast<Placement>(ParseInt(fields.at(0)));
    // A caster that is not an ActorEnemy makes this cast throw.
    const auto& caster = dynamic_cast<const ActorEnemy&>(exeInfo->Caster());

    std::vector<Vec2> spots;
    for (int i = 0; i < Skill().bulletNum; ++i) {
        if (const std::optional<Vec2> offset = OffsetOf(i, placement, caster.vForward))
            spots.push_back(caster.Position() + *offset);
    }
    for (const Vec2 spot : spots)
        EffectMgr::PlayEffect(EffectMgr::EffectPlayInfo::At(summonEffect, spot, summonEffectTime));
    // The key, drop rate and spots are captured by value, so the delayed call does not read the
    // caster.
    Later(exeInfo, summonDelay, [key = fields.at(1), dropPercent = caster.monsterProperty.iDropPercent, spots] {
        Summon(key, dropPercent, spots);
    });
}

std::optional<Vec2> SkillAction_M_ZhaoHuanXiaoGuai::OffsetOf(int index, Placement placement, Vec2 forward) const {
    const SkillCombat& record = Skill();
    switch (placement) {
    case Placement::Ahead:
        return forward * record.atkDistance + RandomOffset(record.harmRge);
    case Placement::Ring:
        // With 4 monsters the headings are 0, 90, 180 and 270.
        return FromHeading(static_cast<float>(index) * 360 / static_cast<float>(record.bulletNum)) * record.atkDistance;
    case Placement::Around:
        return RandomOffset(record.harmRge);
    }
    // Reached for a number outside the enum, once per spot; the skill then summons nothing.
    Log::Error("不支持位置类型:{}", static_cast<int>(placement));
    return std::nullopt;
}

} // namespace kestrun
