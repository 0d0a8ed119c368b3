#pragma once

#include <string_view>

namespace kestrun {

/// The ids of the materials that the rules name.
struct ItemStatic {
    static constexpr const char* Gold = "matCoin";
    static constexpr const char* Life = "matLife";
    static constexpr const char* EvolveCell = "matJinHua";
    static constexpr const char* MutationCell = "matTuBian";
    static constexpr const char* RelicFragments = "mtl006";
    static constexpr const char* MopUpTicket = "mtl615";

    /// Whether the material is a box from which the player picks a hero.
    static constexpr bool isSelceChoosBox(std::string_view id) {
        return id == "mtl612" || id == "mtl613" || id == "mtl614";
    }
};

} // namespace kestrun
