#pragma once

#include <string>
#include <string_view>

namespace kestrun {

/// Removes the first character from a text that is not empty and returns it. A broken sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace kestrun
