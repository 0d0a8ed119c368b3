/*
 * Turns effects into display text. Names and descriptions take two lookups: the uiIcon table gives
 * a text id for the effect, and LanguageMgr gives the text for that.
 */
#include "heroes/config/EffectTexts.h"

#include "frame/LanguageMgr.h"
#include "heroes/config/PanelEffect.h"
#include "tables/keys/uiIcon.h"

namespace kestrun {
namespace {

constexpr int initialWeaponText = 929;
constexpr int baseText = 930;

std::string IconText(std::string_view id, uiIconType column) {
    return LanguageMgr::GetValue(Tables::uiIcon().Text("A_" + std::string(id), column));
}

} // namespace

std::string EffectValueText(const panelEftBean& effect) {
    // Rates are stored as fractions: 0.125 is multiplied to 12.5 and shown as "12.5%".
    return effect.IsFixed() ? FormatFloat(effect.num) : FormatFixed(effect.num * 100, 1) + "%";
}

std::string EffectScopeText(const panelEftBean& effect, std::string_view joint) {
    std::string scope;
    if (effect.IsInitBd())
        scope = LanguageMgr::Format(joint, LanguageMgr::GetValue(initialWeaponText));
    // Appended, not assigned, because an effect can carry both marks.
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
