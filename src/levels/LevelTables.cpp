/*
 * Turns a level set and a kind into the name of a loaded table, "L01003" and "award" into
 * "L01003_award", and makes one facade per kind.
 */
#include "levels/LevelTables.h"

#include <fmt/format.h>

namespace kestrun {

const BaseTable& LevelSetTable(std::string_view levelSet, std::string_view kind) {
    return LoadedTable(fmt::format("{}_{}", levelSet, kind));
}

LevelFacade<awardType> Tables::award() {
    // The facade keeps only a view of this name, which works because a string literal outlives it.
    return LevelFacade<awardType>("award");
}

LevelFacade<levelType> Tables::level() {
    return LevelFacade<levelType>("level");
}

LevelFacade<levelDropType> Tables::levelDrop() {
    return LevelFacade<levelDropType>("levelDrop");
}

LevelFacade<lotNumType> Tables::lotNum() {
    return LevelFacade<lotNumType>("lotNum");
}

LevelFacade<monsterType> Tables::monster() {
    return LevelFacade<monsterType>("monster");
}

} // namespace kestrun
