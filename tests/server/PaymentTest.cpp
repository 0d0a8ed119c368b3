/*
 * Follows a purchase from the choice of wallet to the goods and checks that it is granted once,
 * and only when it was paid. Order takes the purchase as far as the wallet's payment sheet, and
 * the trade is stored under curTradeNo until a result arrives. Results come from the sheet or,
 * through HostSays, as messages from the host. Since the pending trade is stored, it outlasts a
 * restart, and several tests depend on that.
 */
#include "shop/pay/PayMgr.h"

#include "frame/EncryptTools.h"
#include "frame/startup/LoadingMask.h"
#include "server/BadReplies.h"
#include "server/ServerTest.h"
#include "server/host/Host.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

using testing::StartsWith;

class PaymentTest : public ServerTest {
protected:
    // Ends with the payment still open and the loading mask up, so the caller decides how the
    // wallet answers.
    void Order(const std::string& wallet) {
        UIManager::CloseAllUI();
        PayMgr::Instance().BuyGoods(storeCfgKey::g001);
        Settle();
        player.Tap("PayWayWindow/" + wallet);
        player.Tap("PayWayWindow/confirm");
        Settle();
    }

    // Plays a wallet's answer without its sheet, which is how a result can arrive after a restart
    // or twice.
    void HostSays(std::string_view message, std::string text) {
        Use<Host>().Send(message, std::move(text));
        Settle();
    }

    static std::string PendingTrade() { return SaveMgr::GetString("curTradeNo"); }
};

TEST_F(PaymentTest, EachWalletGrantsWhenPaidAndNotWhenCancelled) {
    for (const auto& [wallet, channel] : {std::pair("alipay", "ALIPAY|"), {"weChat", "WEIXIN|"}}) {
        const std::int64_t gems = Gems();
        Order(wallet);
        EXPECT_TRUE(LoadingMask::IsShown());
        player.Tap("PaymentSheet/cancel");
        Settle();
        EXPECT_FALSE(LoadingMask::IsShown());
        // Cancelling lifts the mask but keeps the trade pending. Paying, in the second half, is
        // what clears it.
        EXPECT_THAT(PendingTrade(), StartsWith(channel));
        EXPECT_EQ(Gems(), gems);

        Order(wallet);
        player.Tap("PaymentSheet/pay");
        Settle();
        EXPECT_GT(Gems(), gems);
        EXPECT_EQ(PendingTrade(), "");
    }
}

TEST_F(PaymentTest, ATradeIsGrantedExactlyOnceAcrossRestarts) {
    Order("alipay");
    const std::string trade = PendingTrade();
    Restart();
    const std::int64_t unpaid = Gems();
    // This answer grants nothing and leaves the trade pending, so the "9000" after it can still
    // grant the goods.
    HostSays(Host::alipayMessage, "6001");
    EXPECT_EQ(Gems(), unpaid);
    HostSays(Host::alipayMessage, "9000|paid");
    const std::int64_t paid = Gems();
    EXPECT_GT(paid, unpaid);
    // The same answer once more. Whether it granted anything shows in the last comparison.
    HostSays(Host::alipayMessage, "9000|paid");

    Restart();
    // Puts the granted trade back as pending and reports success through the other wallet. The
    // gems stay the same, so granted trades are remembered beyond a restart.
    SaveMgr::SetString("curTradeNo", trade);
    HostSays(Host::weChatMessage, "0");
    EXPECT_EQ(Gems(), paid);
}

TEST_F(PaymentTest, ARealServerGetsOneEncipheredOrderAndNothingIsGranted) {
    ScriptedServer server;
    server.AnswerWith(ScriptedServer::Reply(200, R"({"data":"signed","orderNO":5})"));
    RestartWith(SettingsFor(server.Address()));
    PayMgr::Instance().BuyGoods(storeCfgKey::g001);
    Settle();
    // The position is read once, before the taps, because the window may close with the first of
    // them.
    const Vec2 confirm = player.Find("PayWayWindow/confirm").WorldPosition();
    // Two full taps are queued before the game gets a frame, and still just one order may reach
    // the server.
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp, InputEvent::Kind::PointerDown,
                            InputEvent::Kind::PointerUp})
        Use<Input>().Push({kind, confirm});
    Settle();

    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string sent = server.Requests()[0];
    EXPECT_THAT(sent, StartsWith("POST /quorvel-pmvtzpay/EncryptPay/createAliOrder "));
    // The substring begins with the blank line that ends the headers, so decryption has to put up
    // with leading line breaks. The key is the one that SettingsFor hands to the game.
    const std::string order = *EncryptTools::AESDecrypt(sent.substr(sent.find("\r\n\r\n")), "ABCDEFGHIJKLMNOP");
    EXPECT_THAT(
        order, StartsWith(R"({"packageName":"Kestrun\u5145\u503C","outTradeNo":"g001","totalAmount":"6","subject":")"));
    EXPECT_THAT(order, testing::EndsWith(R"(","project":"1"})"));
    player.Find("HostNotification");
    EXPECT_FALSE(LoadingMask::IsShown());
    EXPECT_EQ(SaveMgr::GetString("ALIPAY|5|g001"), "");
    // The trade is made of the wallet, the orderNO 5 from the reply and the goods. It stays
    // pending, because a signed order is not yet a payment.
    EXPECT_EQ(PendingTrade(), "ALIPAY|5|g001");
}

} // namespace
} // namespace kestrun
