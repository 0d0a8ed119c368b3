#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kestrun {

std::optional<std::string> TryReadFile(const std::filesystem::path& file);
/// Throws if the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
/// Replaces the contents and keeps the permissions. Throws on a failure.
void WriteFile(const std::filesystem::path& file, std::string_view contents);
/// The first "FILE.damaged-N" that does not exist yet, for a file that cannot be read to be kept under.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file);

} // namespace kestrun
