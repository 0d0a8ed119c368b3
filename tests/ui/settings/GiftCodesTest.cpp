/*
 * Feeds made-up server replies to the gift code handling and checks what is granted and whether
 * the code is remembered as used. No request is sent, since TakeReply gets the code and the
 * reply's text directly.
 */
#include "ui/settings/GiftCodes.h"

#include "frame/save/SaveMgr.h"
#include "items/MaterialsMgr.h"
#include "shop/goods/StoreCfgBean.h"
#include "support/GameTest.h"
#include "tables/keys/storeCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

using GiftCodesTest = GameTest;

// Doubled braces come out as single ones. The data goes in unescaped, so it must not contain
// quotes.
std::string Success(std::string_view data) {
    return fmt::format(R"({{"code":0,"msg":"success","data":"{}"}})", data);
}

TEST_F(GiftCodesTest, AReplyGrantsAllOrNothingAndOnlyASuccessSpendsTheCode) {
    // Amounts of the same item add up, 7 + 2 = 9 gems, while one unreadable or unknown part also
    // voids the 7 before it. A code other than 0 fails whatever the message says.
    const struct {
        std::string reply;
        int gems;
        bool spent;
    } cases[] = {
        {Success("matCash-7;bd01001-1;matCash-2"), 9, true},
        {Success("bd01001-1"), 0, true},
        {Success("sku"), 0, false},
        {Success("sku;nothing"), 0, false},
        {Success("matCash-7;matCoin-many"), 0, false},
        {Success("matCash-7;nothing-1"), 0, false},
        {R"({"code":1,"msg":"success","data":"matCash-7"})", 0, false},
        {"Could not connect", 0, false},
    };
    for (const auto& [reply, gems, spent] : cases) {
        const std::int64_t before = MaterialsMgr::GetGameCash();
        // Clears the mark of an earlier success, which would make a refused reply look as if it
        // had spent the code.
        SaveMgr::SetString(GiftCodes::lastCodeKey, "");
        GiftCodes::TakeReply("CODE", reply);
        EXPECT_EQ(MaterialsMgr::GetGameCash() - before, gems) << reply;
        EXPECT_EQ(SaveMgr::GetString(GiftCodes::lastCodeKey) == "CODE", spent) << reply;
    }
    // The error code may also arrive as a string, and the server's message is then what the player
    // sees.
    GiftCodes::TakeReply("CODE", R"({"code":"4","msg":"Expired"})");
    EXPECT_EQ(GameTopTip::Shown(), "Expired");
}

TEST_F(GiftCodesTest, ACodeForGoodsCountsAsTheirPurchase) {
    GiftCodes::TakeReply("CODE", Success("sku;sectionBag001"));
    EXPECT_EQ(StoreCfgBean(storeCfgKey::sectionBag001).GetBuyTimes(), 1);
    EXPECT_TRUE(UIManager::UIShowing("ObtainRewardWindow"));
}

} // namespace
} // namespace kestrun
