/*
 * Encrypts and encodes text with OpenSSL and iconv. The public methods chain the helpers above
 * them: cipher first and Base64 after it on the way out, the reverse on the way in. Failures throw
 * through Require; an empty optional stands for empty input in the AES methods and for text that
 * is not Base64 in DESDecrypt. Nothing is kept between calls but the RSA key pairs, which lie as
 * files in the caller's folder.
 */
#include "frame/EncryptTools.h"

#include <fmt/format.h>
#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace kestrun {
namespace {

constexpr std::size_t rsaKeyBits = 2048;
constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum class Direction { Decipher, Encipher };

void Require(bool succeeded, const char* failure) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("EncryptTools:: {}", failure));
}

// Tests the handle before it is wrapped, so a failed OpenSSL call throws here. The release
// function runs at the end of the scope, in reverse order of declaration, which RunDes depends on.
template <class Handle, class Release>
std::unique_ptr<Handle, Release> Own(Handle* handle, Release release, const char* failure) {
    Require(handle != nullptr, failure);
    return {handle, release};
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    // Every three bytes or part of them become four digits, so 4 bytes take 8. The extra byte is
    // for the terminating zero that EVP_EncodeBlock writes; the resize cuts it off again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

// Empty text is valid and gives empty bytes.
std::optional<std::string> TryFromBase64(std::string_view input) {
    std::string text(input);
    // The range from tab to carriage return also covers line breaks, so wrapped text is accepted.
    std::erase_if(text, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
    // Without padding the search finds nothing and returns npos, which the minimum turns into the
    // text's length.
    const std::size_t digits = std::min(text.find_first_not_of(base64Digits), text.size());
    const std::size_t padding = text.size() - digits;
    // `TWE=` passes with three digits and one sign of padding. `====` fails, as its padding is
    // longer than two.
    if (text.size() % 4 != 0 || padding > 2 || text.find_first_not_of('=', digits) != std::string::npos)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock writes a zero byte for each sign of padding: `TWE=` yields three bytes, of
    // which two are kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string FromBase64(std::string_view text) {
    std::optional<std::string> bytes = TryFromBase64(text);
    Require(bytes.has_value(), "the text is not Base64");
    return std::move(*bytes);
}

std::string Recode(std::string_view text, TextEncoding from, TextEncoding to) {
    // Text that needs no change is returned as it is, without a check that it is valid.
    if (from == to)
        return std::string(text);
    constexpr const char* names[] = {"UTF-8", "UTF-16LE", "ISO-8859-1"};
    // With this suffix iconv puts a similar character where the target encoding lacks the right
    // one.
    const std::string target = fmt::format("{}//TRANSLIT", names[static_cast<int>(to)]);
    const iconv_t converter = iconv_open(target.c_str(), names[static_cast<int>(from)]);
    Require(converter != reinterpret_cast<iconv_t>(-1), "the encoding is not available");

    std::string source(text);
    // Four bytes for each byte read leave room to grow: an ASCII letter takes two in UTF-16LE, and
    // a Latin-1 letter at most two in UTF-8.
    std::string result(text.size() * 4, '\0');
    char* reading = source.data();
    char* writing = result.data();
    std::size_t unread = source.size();
    std::size_t room = result.size();
    iconv(converter, &reading, &unread, &writing, &room);
    iconv_close(converter);
    // iconv stops at input it cannot convert, so bytes left unread mean failure. The check follows
    // iconv_close, or the exception would leak the converter.
    Require(unread == 0, "the text is not in its encoding");
    result.resize(result.size() - room);
    return result;
}

std::string RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
    // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so a short key or
    // vector would be read past its end.
    Require(std::ssize(key) == EVP_CIPHER_get_key_length(cipher), "the key has the wrong length");
    Require(std::ssize(iv) == EVP_CIPHER_get_iv_length(cipher), "the initialisation vector has the wrong length");
    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free, "no cipher context");
    // Padding can add a whole block: 16 bytes become 32 under AES.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The three steps must run in this order, and Final writes behind the `body` bytes of Update.
    // When deciphering, Final checks the padding, which is where a wrong key usually shows.
    Require(EVP_CipherInit(context.get(), cipher, Bytes(key), Bytes(iv), direction == Direction::Encipher) &&
                EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input),
                                 static_cast<int>(input.size())) &&
                EVP_CipherFinal(context.get(), WritableBytes(output) + body, &tail),
            "the cipher text is damaged or the key is wrong");
    output.resize(body + tail);
    return output;
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key) {
    // A key of 32 or 24 bytes picks its own AES. Any other length goes on as AES-128, where
    // RunCipher rejects all but 16.
    const EVP_CIPHER* cipher = key.size() == 32   ? EVP_aes_256_ecb()
                               : key.size() == 24 ? EVP_aes_192_ecb()
                                                  : EVP_aes_128_ecb();
    // ECB takes no initialisation vector, so the empty one has the right length.
    return RunCipher(cipher, direction, input, key, "");
}

std::string RunDes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // A library context of its own keeps the legacy algorithms away from the process's TLS connections.
    const auto library = Own(OSSL_LIB_CTX_new(), OSSL_LIB_CTX_free, "no library context");
    // DES is fetched from this provider, so it is loaded first. Declared in this order, the cipher
    // is released before the provider and the provider before the library.
    const auto provider = Own(OSSL_PROVIDER_load(library.get(), "legacy"), OSSL_PROVIDER_unload, "no legacy provider");
    const auto cipher = Own(EVP_CIPHER_fetch(library.get(), "DES-CBC", nullptr), EVP_CIPHER_free, "no DES");
    return RunCipher(cipher.get(), direction, input, key, iv);
}

// Returns the key pair of a container, and makes the pair on first use.
auto OpenKeyContainer(std::string_view name, const std::filesystem::path& keyStore) {
    namespace fs = std::filesystem;
    // Spelt in hexadecimal, no container name can leave the folder.
    const fs::path file =
        keyStore / fmt::format("key{:02x}.pem", fmt::join(Bytes(name), Bytes(name) + name.size(), ""));
    // The name `ab` is looked up as `key6162.pem`.
    if (!fs::exists(file)) {
        fs::create_directories(keyStore);
        fs::permissions(keyStore, fs::perms::owner_all);
        const auto key = Own(EVP_RSA_gen(rsaKeyBits), EVP_PKEY_free, "cannot make a key pair");
        // The `x` makes creation fail if the file has appeared since the check, so a key pair made
        // by another process is not overwritten.
        const auto stream = Own(BIO_new_file(file.c_str(), "wx"), BIO_free, "cannot create the key container");
        // The flush brings out write errors that buffering would hide until the stream is closed.
        Require(PEM_write_bio_PrivateKey(stream.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
                    BIO_flush(stream.get()) == 1,
                "cannot write the key container");
    }
    const auto stream = Own(BIO_new_file(file.c_str(), "r"), BIO_free, "cannot open the key container");
    return Own(PEM_read_bio_PrivateKey(stream.get(), nullptr, nullptr, nullptr), EVP_PKEY_free,
               "the key container is damaged");
}

std::string RunRsa(Direction direction, std::string_view input, EVP_PKEY& key) {
    const bool encipher = direction == Direction::Encipher;
    // Both directions take the same arguments, so two function pointers let one body serve them.
    const auto begin = encipher ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
    const auto run = encipher ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
    const auto context = Own(EVP_PKEY_CTX_new(&key, nullptr), EVP_PKEY_CTX_free, "no RSA context");
    // A 2048-bit key gives 256 bytes. The padding takes at least 11 of them, so at most 245 bytes
    // can be enciphered. Deciphering gives fewer bytes, and `run` sets `size` to the true number.
    std::size_t size = EVP_PKEY_get_size(&key);
    std::string output(size, '\0');
    Require(begin(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
                run(context.get(), WritableBytes(output), &size, Bytes(input), input.size()) > 0,
            "the text does not fit the RSA key");
    output.resize(size);
    return output;
}

// XOR undoes itself, so the same call scrambles and restores. The key repeats over the bytes, and
// an empty key leaves them unchanged.
std::string Scramble(std::string bytes, std::string_view key) {
    for (std::size_t index = 0; !key.empty() && index < bytes.size(); ++index)
        bytes[index] ^= key[index % key.size()];
    return bytes;
}

/// In bytes of UTF-8.
std::size_t FirstCharacterSize(std::string_view text) {
    Require(!text.empty(), "the text is empty");
    std::size_t size = 1;
    // Bytes of the form 10xxxxxx continue a character, so `é`, which is C3 A9, counts as 2.
    while (size < text.size() && (text[size] & 0xC0) == 0x80)
        ++size;
    return size;
}

} // namespace

std::optional<std::string> EncryptTools::AESEncrypt(std::string_view str, std::string_view key) {
    // Returns before the key is looked at, so a key of the wrong length goes unnoticed here.
    if (str.empty())
        return std::nullopt;
    return ToBase64(RunAes(Direction::Encipher, str, key));
}

std::optional<std::string> EncryptTools::AESDecrypt(std::string_view str, std::string_view key) {
    if (str.empty())
        return std::nullopt;
    return RunAes(Direction::Decipher, FromBase64(str), key);
}

std::string EncryptTools::DESEncrypt(std::string_view data, std::string_view key, std::string_view iv) {
    return ToBase64(RunDes(Direction::Encipher, data, key, iv));
}

std::optional<std::string> EncryptTools::DESDecrypt(std::string_view data, std::string_view key, std::string_view iv) {
    const std::optional<std::string> bytes = TryFromBase64(data);
    // Just the Base64 step answers with an empty optional; a wrong key or damaged cipher text
    // still throws.
    if (!bytes)
        return std::nullopt;
    return RunDes(Direction::Decipher, *bytes, key, iv);
}

std::string EncryptTools::RSAEncrypt(std::string_view express, std::string_view KeyContainerName,
                                     const std::filesystem::path& keyStore) {
    // The temporary key lives until the end of the whole expression, so the reference stays valid
    // throughout RunRsa.
    return ToBase64(RunRsa(Direction::Encipher, express, *OpenKeyContainer(KeyContainerName, keyStore)));
}

std::string EncryptTools::RSADecrypt(std::string_view ciphertext, std::string_view KeyContainerName,
                                     const std::filesystem::path& keyStore) {
    return RunRsa(Direction::Decipher, FromBase64(ciphertext), *OpenKeyContainer(KeyContainerName, keyStore));
}

std::string EncryptTools::Base64Encrypt(std::string_view input, TextEncoding encode) {
    // The encoding decides which bytes are encoded, so Base64Decrypt needs the same one to get the
    // text back.
    return ToBase64(Recode(input, TextEncoding::Utf8, encode));
}

std::string EncryptTools::Base64Decrypt(std::string_view input, TextEncoding encode) {
    return Recode(FromBase64(input), encode, TextEncoding::Utf8);
}

// Puts the first character, with a to z raised to capitals, before the scrambled whole. With the
// key `k`, `ab` becomes the bytes 0A 09, then `Cgk=`, and the result is `ACgk`. Empty input
// throws.
std::string EncryptTools::EncrptyString(std::string_view input, std::string_view key) {
    std::string text(input.substr(0, FirstCharacterSize(input)));
    if (text[0] >= 'a' && text[0] <= 'z')
        text[0] -= 'a' - 'A';
    std::string body = ToBase64(Scramble(std::string(input), key));
    std::erase(body, '=');
    return text + body;
}

std::string EncryptTools::DecrptyString(std::string_view input, std::string_view key) {
    // The leading character is dropped unread, because the body holds the complete text.
    std::string body(input.substr(FirstCharacterSize(input)));
    // Restores the padding that EncrptyString removed by rounding the length up to a multiple of
    // four: 3 digits get one sign, 4 get none.
    body.resize((body.size() + 3) / 4 * 4, '=');
    return Scramble(FromBase64(body), key);
}

} // namespace kestrun
