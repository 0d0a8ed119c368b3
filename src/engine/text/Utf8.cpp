/*
 * Converts between UTF-8 and code points, one character at a time.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace kestrun {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, and a single one for a
    // continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so it starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty())
        decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        // U+4E2D needs two following bytes and becomes E4 B8 AD: its top 4 bits go into the lead
        // and 6 into each byte after it.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        encoded += static_cast<char>(leads[following] | code >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

} // namespace kestrun
