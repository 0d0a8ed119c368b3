/*
 * Asks ADMgr for rewarded videos and checks which states its callback gets. Watch starts a
 * request, feeds the host's words to PlatfromAPI one by one and returns the states collected so
 * far, with no frame stepped in between. The other tests look at what lets the player skip videos,
 * at the daily limits of the slots and at what a slot costs in materials.
 */
#include "engine/app/Time.h"
#include "server/host/Host.h"
#include "server/host/PlatfromAPI.h"
#include "shop/ShopTest.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "shop/videos/AdDataMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/adConfig.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

using State = ADMgr::EMADState;
using States = std::vector<State>;

class VideosTest : public ShopTest, public Object {
protected:
    VideosTest() { StepSeconds(1); }

    /// Asks for a video, and answers in the host's place.
    States Watch(const std::vector<std::string>& words) {
        // Cleared before the request, since ADMgr can answer within ShowRewardVideo itself, as it
        // does when videos are skipped.
        states.clear();
        ADMgr::Instance().ShowRewardVideo(adConfigKey::ad014, {this, [this](State state) { states.push_back(state); }});
        for (const std::string& word : words)
            PlatfromAPI::Instance().Receive(Host::videoMessage, word);
        return states;
    }

private:
    States states;
};

TEST_F(VideosTest, OnlyAVideoWatchedToItsEndIsComplete) {
    // The rows share one ADMgr, so their order matters. A verify alone reports nothing: complete
    // comes only with the closed that follows, and the verify left over from the fourth row must
    // not turn the fifth into a complete.
    const std::pair<std::vector<std::string>, States> cases[] = {
        {{"shown", "verify|1", "closed"}, {State::complete, State::close}},
        {{"shown", "closed"}, {State::close}},
        {{"error", "loading", "nonsense"}, {}},
        {{"verify"}, {}},
        {{"closed"}, {State::close}}, // The unfinished request above leaves nothing behind.
        {{"verify", "closed", "closed"}, {State::complete, State::close, State::close}},
    };
    for (const auto& [words, expected] : cases)
        EXPECT_EQ(Watch(words), expected) << Join(words, " ");

    Time::SetScale(0);
    Watch({"closed"});
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(VideosTest, TheBoughtPrivilegeSkipsVideosForGood) {
    Grant(storeCfgKey::skipAd001);
    // After a restart the privilege can only come from the save.
    Restart();
    EXPECT_EQ(Watch({}), (States{State::complete, State::close}));
}

TEST_F(VideosTest, TwoSourcesOfThePrivilegeStillSkip) {
    Grant(storeCfgKey::g013);
    Grant(storeCfgKey::g666);
    // With the fixed additions at 2, a skip that asked for exactly 1 would fail here.
    ASSERT_EQ(VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::TiaoGuangGao).addFixed, 2);
    EXPECT_EQ(Watch({}), (States{State::complete, State::close}));
    EXPECT_FALSE(VipMgr::Instance().NoVedioIsBuy());
}

TEST_F(VideosTest, VipRaisesTheLimitsOfTwoSlots) {
    std::vector<int> before;
    for (const auto& slot : Tables::adConfig().Rows())
        before.push_back(AdConfigBean(slot.GetKey()).dayMax);
    VipMgr::Instance().AddVipPoint(10'000'000);
    for (const auto& slot : Tables::adConfig().Rows())
        EXPECT_EQ(AdConfigBean(slot.GetKey()).dayMax > before[slot.Index()],
                  slot.Name() == "ad005" || slot.Name() == "ad015")
            << slot.Name();
}

TEST_F(VideosTest, ASlotWithoutALimitIsNeverUsedUp) {
    const AdConfigBean slot(adConfigKey::ad014);
    slot.AddTimes(5);
    EXPECT_FALSE(slot.IsUsedUp());
    // The uses are still counted and saved, although the slot has no limit.
    EXPECT_THAT(SaveMgr::GetString("addata"), testing::HasSubstr(R"({"id":"ad014","Times":5})"));
}

TEST_F(VideosTest, AVoucherIsSpentBeforeGems) {
    const AdConfigBean revive(AdIdClass::Realive);
    // Removes exactly what is held, so the first price is asked for without a voucher.
    MaterialsMgr::DelNum("mtl605", Held("mtl605"));
    EXPECT_EQ(revive.GetMatCost().Key, materialsKey::matCash);
    EXPECT_FALSE(UIManager::IsHasUIShowing());
    MaterialsMgr::AddNum("mtl605,1");
    EXPECT_EQ(revive.GetMatCost().Key, materialsKey::mtl605);
}

} // namespace

} // namespace kestrun
