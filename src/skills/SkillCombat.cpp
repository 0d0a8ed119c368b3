/*
 * Splits shotAgl at its commas, anew on each call, so a caller should keep the result.
 */
#include "skills/SkillCombat.h"

#include "engine/base/Strings.h"

namespace kestrun {

std::vector<std::string> SkillCombat::Parameters() const {
    return Split(shotAgl, ',');
}

} // namespace kestrun
