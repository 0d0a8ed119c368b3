#pragma once

#include "server/ServerSettings.h"

#include <filesystem>
#include <string_view>

namespace kestrun {

std::filesystem::path DefaultDataFolder();

/// Reads lines of `key = value`; docs/services.md lists the keys. An address that is not given stays empty, which
/// asks for the local service. Throws on an unknown key, a bad value or a missing credential, and never quotes a value.
ServerSettings ParseSettings(std::string_view text);
/// An empty path means the user's own settings file, which need not exist.
ServerSettings LoadSettings(const std::filesystem::path& file);
/// The text that ParseSettings reads back, secrets included. Values at their defaults are left out.
std::string WriteSettings(ServerSettings settings);

} // namespace kestrun
