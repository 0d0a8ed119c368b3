#pragma once

#include <string>

namespace kestrun {

class Database;
class Json;

/// The local game server's gift codes. A request names no player, so each code pays once for the whole server. It
/// lives as long as its LocalServices.
class GiftCodeService {
public:
    /// `codeList` is the text of content/services/gift-codes.txt.
    GiftCodeService(Database& database, std::string codeList);

    Json Redeem(const Json& request);

private:
    Database& database;
    std::string codeList;
};

} // namespace kestrun
