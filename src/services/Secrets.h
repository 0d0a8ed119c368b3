#pragma once

#include "server/ServerSettings.h"

#include <filesystem>
#include <string_view>

namespace kestrun {

constexpr std::string_view decimalDigits = "0123456789";
constexpr std::string_view hexadecimalDigits = "0123456789abcdef";
constexpr std::string_view capitalLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view lettersAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// The shape of a credential or an id.
struct TokenForm {
    std::size_t length;
    std::string_view alphabet;

    /// Drawn from the system's entropy, never from the game's seeded source.
    std::string Generate() const;
    bool Matches(std::string_view text) const;
};

constexpr TokenForm appIdForm{22, lettersAndDigits};
constexpr TokenForm appSecretForm{32, lettersAndDigits};
constexpr TokenForm orderKeyForm{16, capitalLetters};
constexpr TokenForm identityAppCodeForm{32, hexadecimalDigits};
/// Long enough never to repeat, even between services that have not met.
constexpr TokenForm uniqueIdForm{32, hexadecimalDigits};

/// Takes the same time wherever the texts differ.
bool SameSecret(std::string_view given, std::string_view expected);
/// Creates the file if it is missing, and leaves it readable by its owner alone.
void MakePrivateFile(const std::filesystem::path& file);

} // namespace kestrun
