#pragma once

#include "frame/LanguageMgr.h"

namespace kestrun {

struct HeroInfo;

/// "Lv.12", for a hero or a skill piece.
std::string LevelText(int level);
/// "Max", where a next level would be shown.
std::string TopLevelText();
/// The name in the colour of the hero's quality.
std::string ColouredHeroName(const HeroInfo& hero);
/// The level as the playerLv table words it.
std::string HeroLevelName(const HeroInfo& hero);

} // namespace kestrun
