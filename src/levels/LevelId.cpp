/*
 * Composes level ids from a set name and a zero-padded level, and takes them apart again by
 * cutting the end off.
 */
#include "levels/LevelId.h"

#include <fmt/format.h>

#include <stdexcept>

namespace kestrun {

std::string MakeLevelSet(int chapter, std::string_view mode) {
    return fmt::format("{}{:03}", mode, chapter);
}

std::string MakeLevelId(int chapter, int level) {
    // Pads to three digits but does not cap there, so LevelSetOf undoes this only for levels up to
    // 999.
    return fmt::format("{}{:03}", MakeLevelSet(chapter), level);
}

std::string MakeMonsterKey(std::string_view levelId, std::string_view monsterId, int lot) {
    return fmt::format("{}_{}_{}", levelId, monsterId, lot);
}

std::string_view LevelSetOf(std::string_view levelId) {
    constexpr std::size_t levelDigits = 3;
    if (levelId.size() < levelDigits)
        throw std::invalid_argument(fmt::format("\"{}\" is no level id", levelId));
    return levelId.substr(0, levelId.size() - levelDigits);
}

} // namespace kestrun
