#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

/// How a save travels: a capital letter that means nothing, then the Base64 of the text.
std::string CustomEncrypt(char letter, std::string_view text);
/// Nothing if what follows the first character is not Base64.
std::optional<std::string> CustomDecrypt(std::string_view encoded);

} // namespace kestrun
