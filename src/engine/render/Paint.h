#pragma once

#include "engine/base/Color.h"

#include <cstdint>

namespace kestrun {

/// Recolourings that a tint cannot give. `White` is the picture's silhouette, for the flash of a hit.
enum class Look : std::uint8_t { Normal, Grey, Frozen, White };
constexpr int lookCount = 4;

/// How bright a colour seems, on the scale of its channels.
constexpr float Lightness(float red, float green, float blue) {
    return 0.3f * red + 0.59f * green + 0.11f * blue;
}

/// How a picture is put on the screen. No choice here costs a batch.
struct Paint {
    Color tint{};
    Look look = Look::Normal;
    /// Adds light instead of covering what is behind.
    bool additive = false;
};

} // namespace kestrun
