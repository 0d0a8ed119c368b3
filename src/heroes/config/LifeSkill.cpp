/*
 * Turns configuration texts of the form "id,type,value" into summed bonuses. For each entry,
 * AddLifeSkills has the factory make a fresh bonus, lets init read the type and the value into it,
 * and adds it to the sum kept under the entry's id. The id is parsed apart from init, which passes
 * over it.
 */
#include "heroes/config/LifeSkill.h"

#include "engine/base/Strings.h"
#include "heroes/config/PanelEffect.h"

namespace kestrun {

namespace {

// The order is that of the parts within an entry, since these serve as indexes into the split
// text.
enum EntryField { idField, typeField, valueField };

using enum LifeSkillId;
constexpr std::pair<std::string_view, LifeSkillId> lifeSkillNames[] = {
    {"SelfCellCollect", SelfCellCollect},
    {"OtherCellCollect", OtherCellCollect},
    {"PatrolTrigger", PatrolTrigger},
    {"AutoCollect", AutoCollect},
    {"AutoHandle", AutoHandle},
    {"ReduceSuddenTime", ReduceSuddenTime},
    {"AddSuddenRate", AddSuddenRate},
    {"Guaranteed", Guaranteed},
    {"RelicCollectRate", RelicCollectRate},
    {"RelicCollectFixed", RelicCollectFixed},
    {"PatrolGoldAddRate", PatrolGoldAddRate},
    {"PatrolGoldAddFixed", PatrolGoldAddFixed},
    {"FightSuddenAddRate", FightSuddenAddRate},
    {"ExploreSuddenAddRate", ExploreSuddenAddRate},
    {"HelpSuddenAddRate", HelpSuddenAddRate},
    {"MakeSuddenAddRate", MakeSuddenAddRate},
    {"ProtectSuddenAddRate", ProtectSuddenAddRate},
    {"ForcePatrolAddGold", ForcePatrolAddGold},
    {"ForceSuddenAddGold", ForceSuddenAddGold},
    {"ForceReduceSuddenTime", ForceReduceSuddenTime},
    {"ForcePatrolAddCell", ForcePatrolAddCell},
    {"ForcePatrolTrigger", ForcePatrolTrigger},
    {"ForceRelicCollect", ForceRelicCollect},
};

} // namespace

LifeSkillId ParseLifeSkillId(std::string_view text) {
    for (const auto& [name, id] : lifeSkillNames) {
        if (name == text)
            return id;
    }
    // A text that is no listed name is read as the number itself: "405" gives AutoHandle.
    return static_cast<LifeSkillId>(ParseInt(text));
}

// Writes only one of the two amounts and leaves the other alone, so it belongs on an empty bonus:
// "401,0,5" sets addFixedNum to 5, while "401,1,0.5" sets addRateNum to 0.5.
void LifeSkill::init(std::string_view param) {
    const auto fields = Split(param, ',');
    if (fields.at(typeField) == panelEftBean::fixedType)
        addFixedNum = ParseInt(fields.at(valueField));
    else
        addRateNum = ParseFloat(fields.at(valueField));
}

void LifeSkill::add(const SkillBase& other) {
    addRateNum += other.addRateNum;
    addFixedNum += other.addFixedNum;
}

// The type field is not looked at; the value is taken as a rate whatever it says.
void CombatSkill::init(std::string_view param) {
    addRateNum = ParseFloat(Split(param, ',').at(valueField));
}

void CombatSkill::add(const SkillBase& other) {
    addRateNum += other.addRateNum;
}

std::unique_ptr<SkillBase> LifeSkillFactory::createLifeSkill(SkillType type) {
    if (type == SkillType::combat)
        return std::make_unique<CombatSkill>();
    return std::make_unique<LifeSkill>();
}

void AddLifeSkills(LifeSkills& sums, std::string_view list) {
    if (list.empty())
        return;
    for (const std::string& entry : Split(list, ';')) {
        const auto skill = LifeSkillFactory::createLifeSkill(SkillType::life);
        skill->init(entry);
        // init has already read the third field with a checked access, so an entry that is too
        // short throws there and the unchecked index here stays in range.
        sums[ParseLifeSkillId(Split(entry, ',')[idField])].add(*skill);
    }
}

} // namespace kestrun
