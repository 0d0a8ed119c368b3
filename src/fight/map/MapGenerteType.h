#pragma once

#include <string_view>

namespace kestrun {

/// The layouts of a map, as the `mapType` column spells them.
namespace MapGenerteType {
/// An endless plain.
constexpr std::string_view None = "0";
/// A strip that is endless upwards and downwards.
constexpr std::string_view UpDown = "1";
constexpr std::string_view LeftRight = "2";
/// A closed rectangle.
constexpr std::string_view Around = "3";
} // namespace MapGenerteType

} // namespace kestrun
