#pragma once

#include <string>
#include <string_view>

namespace kestrun {

/// Who is playing: a visitor, whose id is the device's and is sent nowhere, or a player logged in by phone.
struct UserAccountBean {
    static constexpr std::string_view playerIdKey = "account_playerId";
    static constexpr std::string_view phoneKey = "account_phone";

    /// Saves the account unless it is a visitor's.
    void Update(bool isVisitor, std::string playerId, std::string phoneNumber);

    bool IsVisitor = true;
    std::string PlayerId;
    std::string phone;
};

struct ExistAccountBean {
    /// The server holds a save for the player.
    bool IsExistAccount = false;
};

template <class T>
struct UserAccountResultBean {
    bool IsSuccess = false;
    /// Means nothing after a failure.
    T ResultData = {};
};

} // namespace kestrun
