/*
 * Turns hex colour text into four floats; TryParse returns nothing for bad text, where Parse
 * throws.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {

std::optional<Color> Color::TryParse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so ending early means bad text.
    // Eight digits at most always fit the 32 bits.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // Makes room for an opaque alpha, so that both forms share one layout: ff8000 becomes
    // ff8000ff.
    if (!hasAlpha)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::Parse(std::string_view text) {
    if (const auto color = TryParse(text))
        return *color;
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
}

} // namespace kestrun
