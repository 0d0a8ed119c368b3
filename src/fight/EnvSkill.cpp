/*
 * Turns a level's cell of rules into a map from each rule's name to its values, numbers and texts
 * apart.
 */
#include "fight/EnvSkill.h"

#include "engine/base/Strings.h"

namespace kestrun {

EnvSkill::Map EnvSkill::Parse(std::string_view lvSkill) {
    Map skills;
    for (const std::string& entry : Split(lvSkill, ';')) {
        if (entry.empty())
            continue;
        const std::vector<std::string> fields = Split(entry, ',');
        // A repeated name shares one entry, whose later values replace those before.
        EnvSkill& skill = skills[fields[0]];
        skill.strSkillName = fields[0];
        for (int k = 1; k < std::ssize(fields); ++k) {
            if (const auto number = TryParseFloat(fields[k]))
                skill.dicFValue[k] = *number;
            else
                skill.dicSTRValue[k] = fields[k];
        }
    }
    return skills;
}

} // namespace kestrun
