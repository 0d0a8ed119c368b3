/*
 * Checks the tree of red dots: how counts travel from a leaf to the root, how a widget on screen
 * follows its node, and how game features light and clear their leaves. An update sets the counts
 * on the path first and then raises the events from the leaf upwards. The last two tests go
 * through the features and make no call to UpdateRedPoint, since the recount has to come from the
 * features.
 */
#include "progression/reddots/RedDotMgr.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"
#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "heroes/recruit/RecruitBean.h"
#include "heroes/recruit/RecruitMgr.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "progression/ProgressionTest.h"
#include "server/ServerData.h"
#include "shop/offers/FirstChargeMgr.h"
#include "shop/offers/LevelFund.h"
#include "shop/offers/SafeBox.h"
#include "shop/pass/PassPortMgr.h"
#include "shop/vip/MonthCardBean.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/materials.h"
#include "tables/keys/recruit.h"
#include "tables/keys/storeCfg.h"
#include "tables/keys/vipLv.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

using enum redDotConfigKey;
using RedDotMgrTest = ProgressionTest;
using testing::ElementsAre;

// Keeps the node type carried by the event and, beside it, the count of Root_Main_Task at that
// very moment. The second list proves that the parent is already summed when the leaf's own event
// arrives.
struct Listener : Object {
    void Hear(const ObjectArray& args) {
        heard.push_back(args.Get<const RedDotData*>(0)->mType);
        taskCounts.push_back(RedDotMgr::Instance().GetRedDotData(Root_Main_Task)->mRedCount);
    }

    std::vector<redDotConfigKey> heard;
    std::vector<int> taskCounts;
};

TEST_F(RedDotMgrTest, CountsAddUpBeforeThePathIsAnnounced) {
    RedDotMgr& dots = RedDotMgr::Instance();
    // With the achievements off, the parent's count comes from the daily and weekly leaves.
    dots.UpdateRedPoint(Root_Main_Task_achievement, false);
    dots.UpdateRedPoint(Root_Main_Task_weekly, RedDotEntries{{"a", true}, {"b", true}, {"c", true}});
    Listener listener;
    for (const auto node : {Root, Root_Main, Root_Main_Task, Root_Main_Task_daily, Root_Shop})
        GlobalEvent::AddEvent(node, {&listener, &Listener::Hear});

    // An update of an inner node that changes nothing must stay silent: the list heard below
    // begins with the daily leaf.
    dots.UpdateRedPoint(Root_Main_Task);
    dots.UpdateRedPoint(Root_Main_Task_daily, RedDotEntries{{"a", true}, {"b", true}});
    EXPECT_THAT(listener.heard, ElementsAre(Root_Main_Task_daily, Root_Main_Task, Root_Main, Root));
    // Two daily and three weekly entries make 5, already at the first event.
    EXPECT_THAT(listener.taskCounts, testing::Each(5));

    // The entries of this update decide whether the leaf shows. "b" keeps its mark from before but
    // no longer counts, so the parent falls from 5 to 3.
    dots.UpdateRedPoint(Root_Main_Task_daily, RedDotEntries{{"a", false}});
    EXPECT_FALSE(Dot(Root_Main_Task_daily).mIsShow);
    EXPECT_TRUE(Dot(Root_Main_Task_daily).IsLit("b"));
    EXPECT_EQ(Dot(Root_Main_Task).mRedCount, 3);
}

TEST_F(RedDotMgrTest, AWidgetFollowsItsNodeAlsoWhileHidden) {
    Use<Resources>().Put("Entry.xml", "<Canvas><RedDot id='entry' node='Root_Setting'/></Canvas>");
    Node& canvas = Instantiate("Entry");
    EXPECT_NO_THROW(player.Find("entry/RedDot"));
    canvas.SetActive(false);
    // Root_Setting goes dark with this leaf while the widget is inactive, so the widget has to
    // catch up when it is shown again.
    RedDotMgr::Instance().UpdateRedPoint(Root_Setting_AccountBind, false);
    canvas.SetActive(true);
    EXPECT_ANY_THROW(player.Find("entry/RedDot", 0.1f));
}

TEST_F(RedDotMgrTest, LeavesLightAndClearWithTheirFeatures) {
    const auto spendAll = [](const char* material) { MaterialsMgr::DelNum(material, MaterialsMgr::GetNum(material)); };
    // A stock of gold or mtl601 could light a leaf below before its own light step runs.
    spendAll("matCoin");
    spendAll("mtl601");
    const auto inWindow = [this](const char* window, const char* button) {
        UIManager::CloseAllUI();
        UIManager::OpenUIWindow(window);
        player.Tap(button);
        UIManager::CloseAllUI();
    };
    // Each feature asks for its own recount: nothing here asks for one.
    const struct {
        redDotConfigKey leaf;
        std::function<void()> light, clear;
    } leaves[] = {
        {Root_Main_Vip, [] { VipMgr::Instance().AddVipPoint(Tables::vipLv().Int(vipLvKey::A1, vipLvType::needExp)); },
         [&] { inWindow("VipWindow", "m_RewardBtn"); }},
        {Root_Evolve_Upgrade, [] { MaterialsMgr::AddNum("matCoin,9999;matJinHua,999"); }, [&] { spendAll("matCoin"); }},
        {Root_Shop_Box, [] { RewardMgr::ObtainRewards("mtl601,1", ItemPlayType::Default); },
         [&] { spendAll("mtl601"); }},
        {Root_Main_ChapterBox,
         [this] {
             PassUpTo(1, 1);
             EnterScene("MainScene");
         },
         [&] { inWindow("ChapterBoxWindow", "objBTEnable"); }},
        {Root_Main_GuanQiaJiJin, [] { PassUpTo(1, 2); }, [&] { inWindow("GuanQiaJiJinWindow", "row[0]/left/cell"); }},
        {Root_Main_PassPort,
         [] {
             PassPortMgr::Instance().CheckSeason();
             PassPortMgr::Instance().addExp(200);
         },
         [] { PassPortMgr::Instance().getAll(); }},
        {Root_Main_BaoXianGui,
         [] {
             // One short of full, so the win on the next line fills the box.
             SaveMgr::SetInt("BaoXianXiang", SafeBox::GetMax() - 1);
             PlayerInfoMgr::Instance().passLevel("L01", 1, 1);
         },
         SafeBox::PayOut},
        {Root_Main_MonthCard, [] { RewardMgr::ObtainRewards(storeCfgKey::g013, ItemPlayType::Default, true); },
         MonthCardBean::ClaimAll},
        {Root_Main_FirstChargeBox, [] { FirstChargeMgr::Instance().onBuy(); },
         [] { FirstChargeMgr::Instance().receiveReward(); }},
        {Root_Setting_AccountBind, [] {},
         [] { ServerData::Instance().CurAccount().Update(false, "77", "13800000000"); }},
    };
    // The rows share one game, so progress adds up from row to row. The last row has an empty
    // light step because its leaf is lit from the start.
    for (const auto& [leaf, light, clear] : leaves) {
        light();
        EXPECT_TRUE(Dot(leaf).mIsShow) << NameOf(leaf);
        clear();
        EXPECT_FALSE(Dot(leaf).mIsShow) << NameOf(leaf);
    }
}

TEST_F(RedDotMgrTest, TheRecruitDotFollowsThePriceAndTheQueueByItself) {
    const auto price = RecruitBean(recruitKey::rct01).expendMats();
    RewardMgr::ObtainRewards(price, ItemPlayType::Default);
    EXPECT_TRUE(Dot(Root_Refuge_Recruit).IsLit(RedDotEntry::canRecruit));
    // Taking away one material of the price is enough to put the dot out.
    MaterialsMgr::DelNum(NameOf(price[0].Key), MaterialsMgr::GetNum(price[0].Key));
    EXPECT_FALSE(Dot(Root_Refuge).mIsShow);

    RecruitMgr::Instance().AddRecruitQueue("rct01", 30);
    // Time alone must light the node again, with the recruit queue as its source and no call to
    // the red dots.
    player.Wait(61);
    EXPECT_TRUE(Dot(Root_Refuge).mIsShow);
}

} // namespace
} // namespace kestrun
