/*
 * Checks the ciphers and encodings of EncryptTools against published test vectors and by round
 * trips. The ciphers return Base64 text, so the tests decode it first to compare raw bytes. The
 * rest pins down how each method answers empty or malformed input, which differs between them:
 * some return nothing, others throw.
 */
#include "frame/EncryptTools.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace kestrun {
namespace {

// Each pair of digits becomes one byte, so "69c4" gives 0x69 and 0xc4. The input needs an even
// number of digits, and stoi throws where a pair does not start with a hex digit.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t index = 0; index < hex.size(); index += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(index, 2), nullptr, 16));
    return bytes;
}

TEST(EncryptTools, AesMatchesTheVectorsOfFips197) {
    const std::string block = FromHex("00112233445566778899aabbccddeeff");
    const std::string keys = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    for (const auto& [keySize, expected] : {std::pair{16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                            {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                            {32, "8ea2b7ca516745bfeafc49904b496089"}}) {
        // The three vectors share one run of key bytes, of which each takes the first 16, 24 or
        // 32.
        const std::string key = keys.substr(0, keySize);
        const std::string text = EncryptTools::AESEncrypt(block + block, key).value();
        const std::string bytes = EncryptTools::Base64Decrypt(text);
        EXPECT_EQ(bytes.size(), 48u) << "a whole block of padding follows";
        // The same block is encrypted twice and must give the same cipher block twice, so the
        // blocks are not chained (ECB).
        EXPECT_EQ(bytes.substr(0, 32), FromHex(expected) + FromHex(expected));
        EXPECT_EQ(EncryptTools::AESDecrypt(text, key), block + block);
    }
}

TEST(EncryptTools, AesGivesNothingForEmptyTextAndThrowsOnBadInput) {
    const std::string key(16, 'k');
    EXPECT_FALSE(EncryptTools::AESEncrypt("", key));
    EXPECT_FALSE(EncryptTools::AESDecrypt("", key));
    EXPECT_ANY_THROW(EncryptTools::AESEncrypt("order", "short"));
    EXPECT_ANY_THROW(EncryptTools::AESDecrypt("not Base64!", key));
    // Valid Base64, but it decodes to three bytes, which is no whole cipher block.
    EXPECT_ANY_THROW(EncryptTools::AESDecrypt("YWJj", key));
}

TEST(EncryptTools, DesMatchesTheVectorOfFips81) {
    const std::string key = FromHex("0123456789abcdef");
    const std::string iv = FromHex("1234567890abcdef");
    const std::string text = EncryptTools::DESEncrypt("Now is the time for all ", key, iv);
    // The 24 characters fill three blocks of 8. The comparison stops there because the vector does
    // not cover the padding.
    EXPECT_EQ(EncryptTools::Base64Decrypt(text).substr(0, 24),
              FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    EXPECT_EQ(EncryptTools::DESDecrypt(text, key, iv), "Now is the time for all ");
    // Here bad Base64 gives an empty result, where AESDecrypt throws.
    EXPECT_FALSE(EncryptTools::DESDecrypt("not Base64!", key, iv));
}

TEST(EncryptTools, RsaKeepsItsKeyPairInsideTheStore) {
    // The process id keeps test runs going on at the same time out of each other's stores.
    const auto store = std::filesystem::temp_directory_path() / ("kestrun-keys-" + std::to_string(getpid()));
    const std::string text = EncryptTools::RSAEncrypt("避难所", "../shelter", store);
    EXPECT_EQ(EncryptTools::RSADecrypt(text, "../shelter", store), "避难所");
    // 300 bytes are more than one RSA operation with this key can hold.
    EXPECT_ANY_THROW(EncryptTools::RSAEncrypt(std::string(300, 'x'), "../shelter", store));
    // The count covers the directory and one file within it, so the key name with "../" did not
    // lead out of the store.
    EXPECT_EQ(std::filesystem::remove_all(store), 2u);
}

TEST(EncryptTools, Base64IsStrictAndKnowsEncodings) {
    EXPECT_EQ(EncryptTools::Base64Decrypt("YW\r\nI="), "ab");
    EXPECT_EQ(EncryptTools::Base64Decrypt(""), "");
    // In turn: a length that is no multiple of four, a single digit that cannot fill a byte, data
    // after padding, and a foreign character.
    for (const char* bad : {"YWI", "Y===", "Y=I=", "YW*="})
        EXPECT_ANY_THROW(EncryptTools::Base64Decrypt(bad)) << bad;
    // UTF-16 is written low byte first and without a byte order mark: 61 00 2D 4E.
    EXPECT_EQ(EncryptTools::Base64Encrypt("a中", TextEncoding::Utf16), "YQAtTg==");
    EXPECT_EQ(EncryptTools::Base64Decrypt("6Q==", TextEncoding::Latin1), "é");
}

TEST(EncryptTools, ScramblerMarksWithTheFirstCharacter) {
    EXPECT_EQ(EncryptTools::EncrptyString("ab", ""), "AYWI");
    // The key is repeated over the text by XOR: 61 62 63 with 01 02 01 gives 60 60 62, which is
    // "YGBi" in Base64, put behind the leading "A".
    EXPECT_EQ(EncryptTools::EncrptyString("abc", "\x01\x02"), "AYGBi");
    EXPECT_EQ(EncryptTools::DecrptyString(EncryptTools::EncrptyString("中文 text", "key"), "key"), "中文 text");
    EXPECT_ANY_THROW(EncryptTools::EncrptyString("", "key"));
}

} // namespace
} // namespace kestrun
