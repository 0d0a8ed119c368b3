#pragma once

#include <string_view>

namespace kestrun {

class Json;

/// The local identity service's reply. It knows nobody: any name goes with any well-formed number, which is 17 digits
/// and a last digit or X, with a birthday as yyyyMMdd from the seventh digit on. Nothing is kept.
Json CheckIdentity(std::string_view number, std::string_view name);

} // namespace kestrun
