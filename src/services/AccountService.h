#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace kestrun {

class Database;
class Json;

/// Stands in for the SMS network. It is called on a server thread.
using SmsSender = std::function<void(const std::string& phone, const std::string& code)>;

/// The local game server's accounts: login codes, logins, and one save for each player. Each call takes a request and
/// gives the reply's body; a malformed request throws. It lives as long as its LocalServices.
class AccountService {
public:
    AccountService(Database& database, SmsSender sendSms);

    Json SendCode(const Json& request);
    Json Login(const Json& request);
    Json HasSave(const Json& request);
    Json UploadSave(const Json& envelope);
    /// Empty for a player who has never uploaded.
    std::string DownloadSave(const Json& request);

private:
    struct SentCode {
        std::string code;
        std::chrono::steady_clock::time_point expiry;
        int triesLeft = 0;
    };

    bool UseCode(const std::string& phone, const std::string& code);

    Database& database;
    SmsSender sendSms;
    std::map<std::string, SentCode> sentCodes;
};

} // namespace kestrun
