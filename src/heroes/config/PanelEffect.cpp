/*
 * Reads hero effects from configuration text and words them for the player. GetDesc fetches the
 * description of the effect's id and puts the numbers in place of its value marks, in one of two
 * styles that the isShow flag of the id's uiIcon row selects.
 */
#include "heroes/config/PanelEffect.h"

#include "engine/base/Strings.h"
#include "frame/common/Common.h"
#include "heroes/config/EffectTexts.h"
#include "tables/keys/uiIcon.h"

namespace kestrun {

namespace {

// The table's keys carry a prefix, so "p201" is looked up as "A_p201".
auto IconRow(std::string_view id) {
    return Tables::uiIcon().GetByKey("A_" + std::string(id));
}

/// Puts the two values in place of the first two value marks, or after a text that runs out of them. Any further
/// value marks are dropped.
std::string FillPair(std::string_view text, const std::string& first, const std::string& second) {
    // Returns the text up to the next mark and moves past that mark. Without a mark it returns all
    // that is left and leaves the text empty.
    const auto cut = [&text] {
        const std::size_t end = text.find(valueMark);
        const std::string piece(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + valueMark.size());
        return piece;
    };
    // Without this exit both values would be run together at the end of the text.
    if (!Contains(text, valueMark))
        return std::string(text) + first;
    // The two cuts stand in separate statements because each one shortens the text, and operands
    // of one sum have no fixed order. With M as the mark, "a M b M c" and the values 5 and 7 give
    // "a 5 b 7 c".
    std::string filled = cut() + first;
    filled += cut() + second;
    return filled + ReplaceAll(text, valueMark, "");
}

} // namespace

// The two flags stay empty, so IsBase and IsInitBd are false for such an effect.
panelEftBean::panelEftBean(std::string_view type, std::string id, float num)
    : type(type), id(std::move(id)), num(num) {}

panelEftBean::panelEftBean(std::string propertyId, std::string isBasic, std::string isInitBd, std::string type,
                           float num)
    : type(std::move(type)), id(std::move(propertyId)), isBasic(std::move(isBasic)), isInitBd(std::move(isInitBd)),
      num(num) {}

std::vector<panelEftBean> panelEftBean::ParseProperties(std::string_view list) {
    std::vector<panelEftBean> effects;
    for (const auto& field : SplitEntries(list))
        effects.emplace_back(field.at(0), field.at(1), field.at(2), field.at(3), ParseFloat(field.at(4)));
    return effects;
}

std::string panelEftBean::GetDesc() const {
    const std::string text = EffectDescription(id);
    if (IconRow(id).Flag(uiIconType::isShow)) {
        // Rates are stored as fractions: 0.25 is shown as 25 percent. This style leaves num2 out.
        const std::string value = IsFixed() ? FormatFloat(num) : FormatFloat(num * 100) + "%";
        return EffectScopeText(*this, "heroEffect.scope") + ReplaceAll(text, valueMark, value);
    }
    const auto written = [this](float value) {
        return IsFixed() ? FormatFloat(value) : Common::ValueChange(value * 100, 2) + "%";
    };
    return num2 == absent ? ReplaceAll(text, valueMark, written(num)) : FillPair(text, written(num), written(num2));
}

// The amounts are not compared. The pointer leads into the caller's vector and is valid only until
// that vector reallocates or goes away.
const panelEftBean* FindSameEffect(const std::vector<panelEftBean>& effects, const panelEftBean& wanted) {
    const auto found = std::ranges::find_if(effects, [&wanted](const panelEftBean& effect) {
        return effect.id == wanted.id && effect.type == wanted.type && effect.isBasic == wanted.isBasic &&
               effect.isInitBd == wanted.isInitBd;
    });
    return found == effects.end() ? nullptr : &*found;
}

const std::string& EffectIconPath(std::string_view id) {
    return IconRow(id).Text(uiIconType::siconUrl);
}

} // namespace kestrun
