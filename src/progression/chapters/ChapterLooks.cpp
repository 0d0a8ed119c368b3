/*
 * Turns chapter and level numbers into texts and map cells by way of the tables; what belongs to a
 * whole chapter is read through the row of its first level.
 */
#include "progression/chapters/ChapterLooks.h"

#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "levels/LevelId.h"
#include "levels/LevelTables.h"
#include "tables/keys/map.h"

namespace kestrun {
namespace {

constexpr int firstLevelNameText = 158;

std::string PlainLevelName(int level) {
    // The names lie on consecutive text ids: level 1 reads text 158, level 5 reads 162.
    return LanguageMgr::GetValue(firstLevelNameText + level - 1);
}

} // namespace

std::string ChapterLooks::Name(int chapter) {
    return LanguageMgr::GetValue(Tables::level().Int(MakeLevelId(chapter, 1), levelType::lvName));
}

const std::string& ChapterLooks::OfMap(int chapter, mapType column) {
    return Tables::map().Text(Tables::level().Text(MakeLevelId(chapter, 1), levelType::lvMap), column);
}

std::string ChapterLooks::LevelName(int level) {
    return fmt::format("<color={}>{}</color>", Common::GetLevelColor(level - 1), PlainLevelName(level));
}

std::string ChapterLooks::AboutLevel(int textId, int level) {
    return LanguageMgr::Format(textId, Common::GetLevelColor(level - 1), PlainLevelName(level));
}

} // namespace kestrun
