#pragma once

#include <string>

namespace kestrun {

class Database;
class Json;

/// The local payment server. It deciphers an order, files it under a new trade number and answers in the form of the
/// chosen wallet; an order that does not decipher throws. It lives as long as its LocalServices.
class OrderService {
public:
    OrderService(Database& database, std::string orderKey);

    Json WeChatOrder(const std::string& body);
    Json AlipayOrder(const std::string& body);

private:
    struct Order {
        std::string tradeNumber;
        std::string goods;
        std::string amount;
    };

    Order File(const std::string& body, const std::string& wallet);

    Database& database;
    std::string orderKey;
};

} // namespace kestrun
