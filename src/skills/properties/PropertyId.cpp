/*
 * Converts between the texts of the tables and the typed form of an addition. An unknown property
 * gives an empty result, which lets callers skip it, while a layer or scope out of range throws.
 */
#include "skills/properties/PropertyId.h"

#include "engine/base/Strings.h"

#include <stdexcept>

namespace kestrun {
namespace {

constexpr int firstPropertyNumber = 201;

template <class Enum>
Enum ParseChoice(std::string_view text, Enum last) {
    const int number = ParseInt(text);
    if (number < 0 || number > static_cast<int>(last))
        throw std::invalid_argument("a property addition has no layer or scope " + std::string(text));
    return static_cast<Enum>(number);
}

} // namespace

std::string PropertyIdText(PropertyId id) {
    return "p" + std::to_string(firstPropertyNumber + static_cast<int>(id));
}

std::optional<PropertyId> TryParsePropertyId(std::string_view text) {
    // A text without "p" or without a number becomes 0, which lies below 201 and is refused by the
    // same range check; "p217" gives 16 and "p218" nothing.
    const int number = text.starts_with('p') ? TryParseInt(text.substr(1)).value_or(0) : 0;
    if (number < firstPropertyNumber || number >= firstPropertyNumber + propertyCount)
        return std::nullopt;
    return static_cast<PropertyId>(number - firstPropertyNumber);
}

std::optional<PropertyAddition> PropertyAddition::Parse(std::string_view propertyId, std::string_view isBase,
                                                        std::string_view isInit, std::string_view type, float value) {
    const std::optional<PropertyId> id = TryParsePropertyId(propertyId);
    if (!id)
        return std::nullopt;
    // Only the exact text "0" gives Fixed; any other, even an empty one, gives Rate.
    return PropertyAddition{*id, ParseChoice(isBase, PropertyAddType::BaseBase),
                            ParseChoice(isInit, PropertyAddType::InitBd),
                            type == "0" ? BattleAddInfoType::Fixed : BattleAddInfoType::Rate, value};
}

} // namespace kestrun
