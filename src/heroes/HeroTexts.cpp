/*
 * Builds the hero texts of the screens from language entries and, for the level name, from wording
 * in the playerLv table.
 */
#include "heroes/HeroTexts.h"

#include "frame/common/GameCommon.h"
#include "heroes/HeroInfo.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "tables/keys/playerLv.h"

namespace kestrun {
namespace {

constexpr int levelText = 125;
constexpr int topLevelText = 576;

} // namespace

std::string LevelText(int level) {
    return LanguageMgr::Format(levelText, level);
}

std::string TopLevelText() {
    return LanguageMgr::GetValue(topLevelText);
}

// Throws, through Config, if the hero's quality and star are not configured.
std::string ColouredHeroName(const HeroInfo& hero) {
    return fmt::format("<color={}>{}</color>", GameCommon::getQualityNameColor(hero.quality),
                       hero.Config().HeroNameString());
}

// The row is found by quality and level, and the level is then filled into its wording.
std::string HeroLevelName(const HeroInfo& hero) {
    const std::string& wording = Tables::playerLv().Text(GradeKey(hero.quality, hero.level), playerLvType::levelName);
    return LanguageMgr::GetValueToFormat(wording, {std::to_string(hero.level)});
}

} // namespace kestrun
