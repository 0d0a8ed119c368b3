/*
 * Runs the game against a server that fails in one given way and checks that no call, window or
 * order takes the failure for a success. Each reply in the list makes one test, which restarts the
 * game with that reply and goes through the helpers in turn. The helpers look at callbacks, tips
 * and windows, and a comparison of the stored preferences before and after covers whatever they
 * may have changed.
 */
#include "engine/prefs/Prefs.h"
#include "frame/startup/LoadingMask.h"
#include "frame/startup/MainMgr.h"
#include "server/BadReplies.h"
#include "server/ServerTest.h"
#include "server/windows/CertificationWindow.h"
#include "server/windows/LogInWindow.h"
#include "tables/keys/storeCfg.h"
#include "ui/popups/PopupUIQueue.h"
#include "ui/settings/GiftCodes.h"

namespace kestrun {
namespace {

class BadReplyTest : public ServerTest, public testing::WithParamInterface<BadReply> {
protected:
    void ExpectFailedCalls() {
        std::vector<bool> results;
        // Collects the answers in the order in which they arrive, so a missing, doubled or swapped
        // answer shows in the list.
        const Callback<bool> keep{App::Current(), [&](bool result) { results.push_back(result); }};
        ServerData& calls = ServerData::Instance();
        calls.PostExistAccount(
            "77", {App::Current(), [&](const ServerData::ExistResult& result) { keep(result.IsSuccess); }});
        calls.SaveUserAllData("77", ServerData::GetAllRecordJsonStr(), keep);
        calls.GetUserAllData("77", keep);
        calls.PostPhoneIdCode("138", 101, keep);
        Settle();
        // Sending a phone code needs no more than a status of 200, so it succeeds even with an
        // empty or garbled body. The cut-off reply does not count as such: it promises 99 bytes
        // and brings 20.
        EXPECT_THAT(results, testing::ElementsAre(false, false, false, GetParam().HasStatus200()));
    }

    void ExpectFailedLogin() {
        UIManager::OpenUIWindow<LogInWindow>();
        Fill("LogInWindow/phone", "13800000001");
        Fill("LogInWindow/code", "1");
        player.Tap("LogInWindow/login");
        Settle();
        EXPECT_TRUE(Tipped("2315"));
        player.Tap("LogInWindow/close");
    }

    void ExpectFailedOrders() {
        for (const auto request : {&ServerData::RequestPayOrder, &ServerData::RequestAliPayOrder}) {
            // Blanks the tip, or the one from the first order would satisfy the check for the
            // second.
            GameTopTip::Tips("");
            (ServerData::Instance().*request)("g001", "6", storeCfgKey::g001);
            Settle();
            EXPECT_TRUE(Tipped("pay.error"));
            EXPECT_FALSE(LoadingMask::IsShown());
        }
    }

    // The callback carries no result, so this shows just that an answer comes. That no gift was
    // granted follows from the comparison of preferences at the end of the test.
    void ExpectNoGift() {
        bool answered = false;
        GiftCodes::Redeem("KESTRUN", {App::Current(), [&] { answered = true; }});
        Settle();
        EXPECT_TRUE(answered);
    }

    void ExpectNoNotices() {
        MainMgr::CheckNewVersion(true);
        MainMgr::CheckNotify();
        // The condition turns the popup queue and then yields false, so the wait runs to its limit
        // and a late window has time to appear.
        player.WaitUntil([] { return PopupUIQueue::Instance().Update(), false; }, 1);
        EXPECT_FALSE(UIManager::IsHasUIShowing());
    }

    void ExpectNoVerdict() {
        const auto window = UIManager::OpenUIWindow<CertificationWindow>();
        // Neither outcome may be reported, as a broken reply says nothing about the player's age.
        window->SuccessCall = window->FailCall = {App::Current(), [] { ADD_FAILURE() << "a verdict came"; }};
        Fill("nameInput", "a");
        Fill("numberInput", "1");
        GameTopTip::Tips("");
        player.Tap("CertificationWindow/confirm");
        Settle();
        // A reply with status 200 is passed over without a tip, whatever its body, while the other
        // failures are shown to the player.
        EXPECT_EQ(GameTopTip::Shown().empty(), GetParam().HasStatus200());
    }

    ScriptedServer server;
};

TEST_P(BadReplyTest, FailsEveryCallAndLeavesTheSaveAlone) {
    RestartWith(GetParam().Prepare(server));
    Settle();
    // Taken after the start has settled, so that what the start itself stores does not count as a
    // change.
    const PrefValues before = Use<Prefs>().All();
    ExpectFailedCalls();
    ExpectFailedLogin();
    ExpectFailedOrders();
    ExpectNoGift();
    ExpectNoNotices();
    ExpectNoVerdict();
    EXPECT_EQ(Use<Prefs>().All(), before);
}

// The names printed by PrintTo become part of the test names, so they have to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, BadReplyTest, testing::ValuesIn(BadReplies()), testing::PrintToStringParamName());

} // namespace
} // namespace kestrun
