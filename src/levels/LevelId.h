#pragma once

#include <string>
#include <string_view>

namespace kestrun {

/// The level mode of the ten chapters, the only one that a screen leads to.
inline constexpr std::string_view mainLevelMode = "L01";
inline constexpr int levelsPerChapter = 5;

/// "L01003" for chapter 3. Chapters and levels count from 1.
std::string MakeLevelSet(int chapter, std::string_view mode = mainLevelMode);
/// "L01003002" for level 2 of chapter 3.
std::string MakeLevelId(int chapter, int level);
/// "L01001005_b0005_900", the key of a row of the wave monster tables.
std::string MakeMonsterKey(std::string_view levelId, std::string_view monsterId, int lot);

/// The level id less its last three characters. Throws std::invalid_argument if it has fewer.
std::string_view LevelSetOf(std::string_view levelId);

} // namespace kestrun
