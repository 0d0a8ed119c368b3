#pragma once

#include <string_view>

namespace kestrun {

/// The kinds of material, as the `materialType` column of the materials table numbers them.
enum class MaterialsType {
    money = 1,
    material = 2,
    /// A skill piece.
    weapon = 3,
    /// A hero card: granting it adds the hero.
    role = 4,
    /// Random hero cards.
    box = 5,
    combatItem = 6,
};

/// Takes a name or a number; throws on any other text.
MaterialsType ParseMaterialsType(std::string_view text);

} // namespace kestrun
