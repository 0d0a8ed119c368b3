#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

/// Latin-1 writes "?" for a character that it lacks.
enum class TextEncoding { Utf8, Utf16, Latin1 };

/// Text ciphers and encodings, with bytes given as Base64. They have no state, so any thread may call them. Unless an
/// operation says otherwise, text that is not Base64, a key of the wrong length or a damaged cipher text throws.
class EncryptTools {
public:
    /// ECB mode with PKCS#7 padding, as the payment server expects; the key has 16, 24 or 32 bytes. An empty text
    /// gives nothing.
    static std::optional<std::string> AESEncrypt(std::string_view str, std::string_view key);
    static std::optional<std::string> AESDecrypt(std::string_view str, std::string_view key);

    /// CBC mode with PKCS#7 padding; `key` and `iv` have 8 bytes each.
    static std::string DESEncrypt(std::string_view data, std::string_view key, std::string_view iv);
    /// Gives nothing when `data` is not Base64.
    static std::optional<std::string> DESDecrypt(std::string_view data, std::string_view key, std::string_view iv);

    /// PKCS#1 v1.5 padding. A container's key pair is made on first use and kept in the folder `keyStore`, which only
    /// the user can read.
    static std::string RSAEncrypt(std::string_view express, std::string_view KeyContainerName,
                                  const std::filesystem::path& keyStore);
    static std::string RSADecrypt(std::string_view ciphertext, std::string_view KeyContainerName,
                                  const std::filesystem::path& keyStore);

    static std::string Base64Encrypt(std::string_view input, TextEncoding encode = TextEncoding::Utf8);
    /// White space in `input` is skipped.
    static std::string Base64Decrypt(std::string_view input, TextEncoding encode = TextEncoding::Utf8);

    /// Scrambles with a repeating key, which hides nothing from anyone who cares. `input` must not be empty.
    static std::string EncrptyString(std::string_view input, std::string_view key);
    static std::string DecrptyString(std::string_view input, std::string_view key);
};

} // namespace kestrun
