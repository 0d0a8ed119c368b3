#pragma once

#include <string>

namespace kestrun {

/// What the servers want to see from the game. Never logged.
struct Credentials {
    std::string appId;
    std::string appSecret;
    /// The AES key of payment orders.
    std::string orderKey;
    std::string identityAppCode;
};

/// What differs from one release of the game to another: where its servers are and who it is to them. Addresses have
/// no trailing slash.
struct ServerSettings {
    std::string apiAddress;
    std::string paymentAddress;
    std::string staticFileAddress;
    std::string identityAddress;
    std::string webSiteAddress;
    Credentials credentials;

    std::string advertisingAppId = "0";
    std::string videoSlotId = "0";
    std::string attributionAppId = "0";
    std::string supportGroupNumber = "000000000";

    /// The identity check is the local one, which needs no real person.
    bool localIdentityCheck = false;
    /// The accounts are the local ones, which need no real phone.
    bool localAccounts = false;
};

} // namespace kestrun
