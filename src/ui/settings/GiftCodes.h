#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace kestrun {

/// Exchanges gift codes for rewards at the maker's service.
class GiftCodes {
public:
    /// Holds only the code that was redeemed last; the service refuses any other that was used.
    static constexpr std::string_view lastCodeKey = "UsededDuiHuanMa";

    GiftCodes() = delete;

    /// Gives whether the code was sent; if not, a tip has said why. `answered` runs on any reply, before the grant.
    static bool Redeem(const std::string& code, Callback<> answered);
    /// Grants what the service's reply names, or shows its refusal. A malformed reply is only logged.
    static void TakeReply(const std::string& code, const std::string& reply);
};

} // namespace kestrun
