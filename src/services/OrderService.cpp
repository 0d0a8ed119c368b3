/*
 * Turns an encrypted order body into a row of the orders table and a reply for one of two wallets.
 * Both public methods go through File, which decrypts, parses, checks and stores the order before
 * a reply is built. They differ in how they wrap the new trade number and the amount.
 */
#include "services/OrderService.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/net/Address.h"
#include "engine/prefs/Database.h"
#include "frame/EncryptTools.h"
#include "services/Secrets.h"

#include <ctime>
#include <fmt/format.h>

namespace kestrun {
namespace {

/// Stands where a real server names its merchant account.
constexpr char merchant[] = "simulated";

} // namespace

// The table is created only if missing, so orders kept in the database from an earlier run stay.
OrderService::OrderService(Database& database, std::string orderKey)
    : database(database), orderKey(std::move(orderKey)) {
    database.Run(
        "CREATE TABLE IF NOT EXISTS orders (tradeNumber TEXT PRIMARY KEY, wallet TEXT, goods TEXT, amount TEXT)");
}

OrderService::Order OrderService::File(const std::string& body, const std::string& wallet) {
    // A body that fails to decrypt reaches the parser as empty text.
    const Json request = Json::Parse(EncryptTools::AESDecrypt(body, orderKey).value_or(""));
    // Granted trade numbers travel with the cloud save, so a counter would clash with another machine's.
    const Order order{uniqueIdForm.Generate(), request.At("outTradeNo").Text(), request.At("totalAmount").Text()};
    // Checked before the insert, so a refused order leaves no row. An amount of 0 passes, while -1
    // throws.
    if (order.goods.empty() || ParseFloat(order.amount) < 0)
        throw std::invalid_argument("the order has no goods or a negative price");
    // The values must follow the column order of the CREATE TABLE statement, because the insert
    // names no columns.
    database.Run("INSERT INTO orders VALUES (?, ?, ?, ?)", {order.tradeNumber, wallet, order.goods, order.amount});
    return order;
}

Json OrderService::WeChatOrder(const std::string& body) {
    const Order order = File(body, "wechat");
    const Json payment = Json::Object({{"prepayid", order.tradeNumber},
                                       {"appid", merchant},
                                       {"partnerid", merchant},
                                       {"nonceStr", uniqueIdForm.Generate()},
                                       {"package", "total_amount=" + PercentEncode(order.amount)},
                                       {"timeStamp", std::to_string(std::time(nullptr))},
                                       {"signType", "none"},
                                       {"paySign", merchant}});
    return Json::Object({{"orderNO", order.tradeNumber}, {"data", payment}});
}

Json OrderService::AlipayOrder(const std::string& body) {
    const Order order = File(body, "alipay");
    // Encoding keeps a character such as & in the amount from starting another pair.
    const std::string payment = fmt::format("app_id={}&out_trade_no={}&total_amount={}", merchant, order.tradeNumber,
                                            PercentEncode(order.amount));
    return Json::Object({{"data", payment}, {"orderNO", order.tradeNumber}});
}

} // namespace kestrun
