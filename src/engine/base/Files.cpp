/*
 * Reads and writes whole files in binary mode, so that line ends pass unchanged, and finds a free
 * name for a damaged file.
 */
#include "engine/base/Files.h"

#include <fmt/format.h>
#include <fstream>

namespace kestrun {

std::optional<std::string> TryReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string contents(size, '\0');
    // If the file has shrunk since it was measured, the read falls short and fails, instead of
    // leaving zeros at the end.
    if (!std::ifstream(file, std::ios::binary).read(contents.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return contents;
}

std::string ReadFile(const std::filesystem::path& file) {
    if (auto contents = TryReadFile(file))
        return std::move(*contents);
    throw std::runtime_error(file.string() + " cannot be read");
}

void WriteFile(const std::filesystem::path& file, std::string_view contents) {
    // The flush makes a late write error show in the stream's state before it is tested; the
    // destructor would drop it silently.
    if (!(std::ofstream(file, std::ios::binary) << contents << std::flush))
        throw std::runtime_error(file.string() + " cannot be written. Is the disk full?");
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    std::filesystem::path aside;
    // The empty check lets number 1 be tried first. If ".damaged-1" exists, the result ends in
    // ".damaged-2"; the name is not reserved.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = std::filesystem::path(file) += fmt::format(".damaged-{}", number);
    return aside;
}

} // namespace kestrun
