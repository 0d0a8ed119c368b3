/*
 * Reads a MaterialsType from table text through a name list whose first entry, `none`, fills place
 * 0 so that `money` gets 1.
 */
#include "tables/MaterialsType.h"

#include "tables/NameList.h"

#include <stdexcept>

namespace kestrun {

MaterialsType ParseMaterialsType(std::string_view text) {
    static const NameList names("MaterialsType", "none money material weapon role box combatItem");
    const int value = names.Value(text);
    if (value == 0)
        throw std::out_of_range("0 is no MaterialsType");
    return static_cast<MaterialsType>(value);
}

} // namespace kestrun
