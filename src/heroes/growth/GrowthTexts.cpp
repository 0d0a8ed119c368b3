/*
 * Makes the translated texts for a hero's name and level and for effects. Effect names and
 * descriptions take two steps: the uiIcon row of the id gives a text key, and LanguageMgr gives
 * the wording for it.
 */
#include "heroes/growth/GrowthTexts.h"

#include "frame/LanguageMgr.h"
#include "frame/common/GameCommon.h"
#include "heroes/HeroInfo.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "tables/keys/playerLv.h"
#include "tables/keys/uiIcon.h"

namespace kestrun {
namespace {

constexpr int initialWeaponText = 929;
constexpr int baseText = 930;

std::string IconText(std::string_view id, uiIconType column) {
    return LanguageMgr::GetValue(Tables::uiIcon().Text("A_" + std::string(id), column));
}

} // namespace

std::string ColouredHeroName(const HeroInfo& hero) {
    return fmt::format("<color={}>{}</color>", GameCommon::getQualityNameColor(hero.quality),
                       hero.Config().HeroNameString());
}

std::string HeroLevelName(const HeroInfo& hero) {
    // The table holds the number of a wording for each quality and level; the level itself is
    // filled in afterwards.
    const int wording = Tables::playerLv().Int(GradeKey(hero.quality, hero.level), playerLvType::levelName);
    return LanguageMgr::Format(wording, hero.level);
}

std::string EffectValueText(const panelEftBean& effect) {
    // A rate is a fraction, so it is multiplied by 100 and given one decimal place.
    return effect.IsFixed() ? FormatFloat(effect.num) : FormatFixed(effect.num * 100, 1) + "%";
}

// With both flags set, the weapon's words come before those for the base value; with neither, the
// text is empty.
std::string EffectScopeText(const panelEftBean& effect) {
    std::string scope;
    if (effect.IsInitBd())
        scope = LanguageMgr::Format("growth.scope", LanguageMgr::GetValue(initialWeaponText));
    if (effect.IsBase())
        scope += LanguageMgr::GetValue(baseText);
    return scope;
}

std::string EffectName(std::string_view id) {
    return IconText(id, uiIconType::name);
}

std::string EffectDescription(std::string_view id) {
    return IconText(id, uiIconType::des);
}

} // namespace kestrun
