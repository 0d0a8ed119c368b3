/*
 * Works out how long a sound lasts from its file header alone.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace kestrun {
namespace {

// Filled straight from the file's first bytes, so the order and sizes of the fields must match the
// format, without padding.
struct WaveHeader {
    char container[8];
    char formatTag[8];
    char format[12];
    std::uint32_t bytesPerSecond;
    char frameLayout[4];
    char dataTag[4];
    std::uint32_t dataBytes;
};
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

} // namespace

AudioClip AudioClip::Read(const std::filesystem::path& file) {
    WaveHeader header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    // A missing file, or one that ends before the tags, leaves zeros in the header and is refused
    // here as well.
    if (std::string_view(header.formatTag, sizeof header.formatTag) != "WAVEfmt " ||
        std::string_view(header.dataTag, sizeof header.dataTag) != "data" || header.bytesPerSecond == 0)
        throw std::runtime_error(file.string() + " is not a plain WAV file");
    // For example, 88200 bytes at 44100 a second last 2 seconds.
    return {file, static_cast<float>(header.dataBytes) / static_cast<float>(header.bytesPerSecond)};
}

} // namespace kestrun
