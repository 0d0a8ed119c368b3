/*
 * Wraps a text as one letter plus Base64, and unwraps it by dropping the first character
 * unchecked; an undecodable text becomes an empty optional, not an exception.
 */
#include "server/SaveEncoding.h"

#include "frame/EncryptTools.h"

#include <stdexcept>

namespace kestrun {

std::string CustomEncrypt(char letter, std::string_view text) {
    return letter + EncryptTools::Base64Encrypt(text);
}

std::optional<std::string> CustomDecrypt(std::string_view encoded) {
    if (encoded.empty())
        return std::nullopt;
    try {
        return EncryptTools::Base64Decrypt(encoded.substr(1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace kestrun
