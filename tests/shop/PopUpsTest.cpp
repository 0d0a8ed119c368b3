/*
 * Tests the rules that open shop offers after certain player events. Rule fills the windowTips
 * table with cells of the test's choice and builds a rule from it; Play sends the rule events and
 * names the window that opened. The events must come in the rule's order, and chance, level, daily
 * count and interval can each hold the rule back. The last test asks the offers directly whether
 * they still have something to sell.
 */
#include "shop/ShopTest.h"
#include "shop/offers/BaseOpResult.h"
#include "shop/offers/UserOpMgr.h"
#include "tables/BaseTable.h"
#include "tables/keys/windowTips.h"

namespace kestrun {
namespace {

using enum UserOpKey;

class PopUpsTest : public ShopTest {
protected:
    // Level 3-1 satisfies the default PassLevel, while 3-2, used in a test below, lies just beyond
    // it.
    PopUpsTest() { PassUpTo(3, 1); }

    /// A rule like "popOut01", with these cells.
    static UserOpCollection Rule(const std::map<std::string, std::string>& changes) {
        // The default rule wants a lost game and then the main page. The gap between the two
        // offers is an empty name, which has to be skipped.
        std::map<std::string, std::string> cells{{"opcdtIds", "GameLose,PageToMain"},
                                                 {"opResults", "PopOutShouChong,,PopOutMonthCard"},
                                                 {"interval", "-1"},
                                                 {"PassLevel", "L01-1-1"},
                                                 {"priority", "1"},
                                                 {"porb", "1"},
                                                 {"dayMax", "2"}};
        for (const auto& [column, text] : changes)
            cells[column] = text;

        // Loaded tables are constant, hence the cast. The new rows replace the loaded ones in
        // place.
        auto& table = const_cast<BaseTable&>(LoadedTable("windowTips"));
        std::vector<std::string> row;
        // A column without a cell above comes out as empty text.
        for (int column = 0; column < table.Schema().columns.Count(); ++column)
            row.push_back(cells[table.Schema().columns.Name(column)]);
        std::string text = "\n\n";
        // Each key gets the same row, so the place of popOut01 in the table does not matter.
        for (int index = 0; index < table.Schema().keys.Count(); ++index)
            text += Join(row, "\t") + "\n";
        table.Parse(text);
        return UserOpCollection(windowTipsKey::popOut01);
    }

    /// Gives the window that the events open, if any.
    static std::string Play(UserOpCollection& rule, const std::vector<UserOpKey>& events = {GameLose, PageToMain}) {
        for (const UserOpKey event : events)
            rule.UpdateOp(event);
        const auto windows = UIManager::OpenWindows();
        const std::string name(windows.empty() ? "" : ClassRegistry::NameOf(typeid(*windows[0])));
        // Closes the window so that the next call does not find it again.
        UIManager::CloseAllUI();
        return name;
    }
};

TEST_F(PopUpsTest, ASequenceIgnoresOtherEventsAndOpensTheFirstOfferLeft) {
    UserOpCollection rule = Rule({});
    // The first PageToMain comes too early and GameWin is not in the sequence, but GameLose is
    // remembered. The single PageToMain of the next call therefore completes it.
    EXPECT_EQ(Play(rule, {PageToMain, GameLose, GameWin}), "");
    EXPECT_EQ(Play(rule, {PageToMain}), "FirstChargeWindow");
    Grant(storeCfgKey::firstPay001);
    EXPECT_EQ(Play(rule), "MonthCardWindow");
    // dayMax is 2 and two windows have opened, so the rule stays silent until the next day.
    EXPECT_EQ(Play(rule), "");
    PassDays(1);
    EXPECT_EQ(Play(rule), "MonthCardWindow");
}

TEST_F(PopUpsTest, AChapterPackOfferOpensAtTheFirstPackLeft) {
    Grant(storeCfgKey::sectionBag001);
    UserOpCollection rule = Rule({{"opResults", "PopOutSectionGift"}});
    rule.UpdateOp(GameLose);
    rule.UpdateOp(PageToMain);
    // Find throws if the text is not there, so this checks that the window shows the second pack.
    EXPECT_NO_THROW(player.Find("SectionGiftWindow/\"@goods.section2\""));
}

TEST_F(PopUpsTest, ARuleThatIsHeldBackIsNotCountedButOneWithNothingToSellIs) {
    // Three ways to hold a rule back: no chance, no openings per day, or a level not yet passed.
    for (const auto& [column, text] : {std::pair("porb", "0"), {"dayMax", "0"}, {"PassLevel", "L01-3-2"}}) {
        UserOpCollection rule = Rule({{column, text}});
        EXPECT_EQ(Play(rule), "") << column;
        EXPECT_EQ(rule.GetTimes(), 0) << column;
    }
    Grant(storeCfgKey::skipAd001);
    UserOpCollection rule = Rule({{"opResults", "PopOutSkipVedio"}});
    EXPECT_EQ(Play(rule), "");
    Restart();
    // The sequence was completed, so it counts although no window opened, and the count outlives
    // the restart.
    EXPECT_EQ(rule.GetTimes(), 1);
}

TEST_F(PopUpsTest, DuringItsIntervalARuleHearsNothing) {
    UserOpCollection rule = Rule({{"interval", "1"}});
    EXPECT_NE(Play(rule), "");
    // This GameLose falls within the interval and is lost. If it were remembered, the PageToMain
    // after the wait would open a window.
    Play(rule, {GameLose});
    StepSeconds(1.1f);
    EXPECT_EQ(Play(rule, {PageToMain}), "");
    EXPECT_NE(Play(rule), "");
}

TEST_F(PopUpsTest, EveryOfferStopsOnceItsGoodsAreBought) {
    using enum storeCfgKey;
    const std::pair<std::string, std::vector<storeCfgKey>> offers[] = {
        {"PopOutShouChong", {firstPay001}},
        {"PopOutXinShou", {noviceBag001, noviceBag002, noviceBag003}},
        {"PopOutDailyDeals", {dailyDeals001}},
        {"PopOutHeroGift", {spofr001, spofr002, spofr003, spofr004, spofr005}},
        {"PopOutSectionGift", {sectionBag001, sectionBag002, sectionBag003, sectionBag004, sectionBag005}},
        {"PopOutJiJin", {sectionFund001, sectionFund002, sectionFund003, sectionFund004}},
        {"PopOutMonthCard", {g011, g666}},
        {"PopOutSkipVedio", {skipAd001}},
        {"PopOutZhanLing", {Passport001}},
    };
    PassDays(0);
    for (const auto& [name, goods] : offers) {
        for (const storeCfgKey key : goods) {
            // Asked before each grant, so an offer must stay open until the last of its goods is
            // bought. A new object is made each time, so the answer cannot come from an earlier
            // one.
            EXPECT_TRUE(ClassRegistry::Make<BaseOpResult>(name)->CheckEnable()) << name;
            Grant(key);
        }
        EXPECT_FALSE(ClassRegistry::Make<BaseOpResult>(name)->CheckEnable()) << name;
    }
}

} // namespace

} // namespace kestrun
