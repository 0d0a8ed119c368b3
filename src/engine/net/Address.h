#pragma once

#include <string>
#include <string_view>

namespace kestrun {

/// A well-formed http or https address.
bool IsWebAddress(const std::string& address);
/// An https address, or an http one that stays on this machine.
bool IsSecureAddress(const std::string& address);
std::string PercentEncode(std::string_view text);

} // namespace kestrun
