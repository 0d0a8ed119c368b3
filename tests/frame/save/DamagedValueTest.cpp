/*
 * Starts the game on saves that have been spoiled and checks that it still reaches the main page,
 * keeps the spoiled values and gives up what depended on them. The fixture's constructor first
 * plays to the main page and closes, so that the game itself has filled the save. A test then
 * changes stored values while no game runs, calls StartToMainPage and looks at the store, the
 * managers and the reports from TakeFailures. Setting the values after the start would be too late
 * for the code that reads them while loading.
 */
#include "dev/autoplay/ReferenceTeam.h"
#include "engine/prefs/Prefs.h"
#include "fight/GameMgrResume.h"
#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/Loading.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroEvents.h"
#include "progression/patrol/PatrolMgr.h"
#include "support/GameTest.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

using testing::Each;
using testing::HasSubstr;

/// A save that has been played on, so that it holds a value of nearly every kind.
class DamagedValueTest : public GameTest {
protected:
    DamagedValueTest() {
        BecomeReferencePlayer(20);
        SaveMgr::SetBool(Loading::firstGameKey, false);
        run.options.start = StartGame;
        Close();
        StartToMainPage();
        Close();
    }

    void StartToMainPage() {
        Start();
        player.Find("MainPage", 30);
        Step(10);
    }

    /// What the game has not read yet is still in its place.
    static void ExpectKept(const std::string& key, const PrefValue& damaged) {
        // A value the game has rejected sits under the prefixed key, such as
        // "damaged.1.heroInfos". Key and value are matched as one pair, so a copy that was altered
        // on the way does not count.
        EXPECT_THAT(Use<Prefs>().All(),
                    testing::Contains(testing::Pair(testing::AnyOf("damaged.1." + key, key), damaged)));
    }
};

TEST_F(DamagedValueTest, TheGameStartsWithEveryRecordCutShortAndKeepsThem) {
    std::map<std::string, std::string> cut;
    for (const auto& [key, value] : Use<Prefs>().All()) {
        // A text that opens with a brace is taken for a record. Half of it lacks at least the
        // closing brace, so it cannot parse. The halves are gathered first and written afterwards,
        // so the store does not change while it is walked.
        if (const auto* text = std::get_if<std::string>(&value); text && text->starts_with('{'))
            cut[key] = text->substr(0, text->size() / 2);
    }
    // With few records the loops below would pass while checking next to nothing.
    ASSERT_GT(cut.size(), 8u);
    for (const auto& [key, text] : cut)
        SaveMgr::SetString(key, text);

    StartToMainPage();
    for (const auto& [key, text] : cut)
        ExpectKept(key, text);
    player.Find("HostNotification/\"@host.valueDamaged\"");
    // Each also accepts an empty list, so this forbids other kinds of report but does not demand
    // one.
    EXPECT_THAT(TakeFailures(), Each(HasSubstr("is kept as")));

    // The second start runs on the save the first one left behind, where the damage has already
    // been dealt with once.
    Close();
    StartToMainPage();
}

TEST_F(DamagedValueTest, WrongTypesDatesAndInnerTextsAreKeptAndLeaveNoSeatWithoutAHero) {
    // Four kinds of damage: a number for a text, a word for the frame rate, a text that is no
    // date, and a record that parses although the text inside its "values" is a lone brace.
    const PrefValues damaged{{"heroInfos", 7},
                             {"FrameRate", "fast"},
                             {"LastLoginDate", "yesterday"},
                             {"dailyTask", R"({"keys":["gone"],"values":["{"]})"}};
    for (const auto& [key, value] : damaged)
        Use<Prefs>().Set(key, value);

    StartToMainPage();
    for (const auto& [key, value] : damaged)
        ExpectKept(key, value);
    // The heroes were lost with heroInfos, so a seat still filled from the saved team would name a
    // hero that no longer exists.
    EXPECT_THAT(BattleTeamMgr::Instance().getCurUseTeamList(), testing::IsEmpty());
    EXPECT_THAT(TakeFailures(), Each(HasSubstr("is kept as")));
}

TEST_F(DamagedValueTest, AnInterruptedFightWithoutItsLevelOrItsTeamIsNotOffered) {
    for (const std::string key : {"GameMgr_Resume2", "BattleTeam"}) {
        // Set again in each round, because the round before ends with the flag cleared.
        SaveMgr::SetBool(ResumeKey::canResume, true);
        SaveMgr::SetString(key, "junk");
        StartToMainPage();
        player.Wait(3);
        EXPECT_FALSE(UIManager::UIShowing("RestorationGameWindow")) << key;
        EXPECT_FALSE(SaveMgr::GetBool(ResumeKey::canResume)) << key;
        // Exactly one report is allowed, so spoiling one key must not cause complaints about
        // another.
        EXPECT_THAT(TakeFailures(), testing::ElementsAre(HasSubstr("damaged.1." + key)));
        Close();
    }
}

TEST_F(DamagedValueTest, LostHeroesGiveUpTheirPatrolSeats) {
    // These ids belong to no hero. If they kept their seats, the text saved below would hold more
    // than the one id added.
    SaveMgr::SetString("patrolHeroIds", "1,2,3,4,5,6");
    StartToMainPage();
    UIManager::CloseAllUI();
    UIManager::OpenUIWindow("CruisingWindow");
    const std::string id = HeroDataMgr::Instance().heroInfos().front()->id;
    GlobalEvent::DispatchEvent(EMUpdateTeam::addToPatrolTeam, {id});
    player.Tap("CruisingWindow/save");
    EXPECT_EQ(PatrolMgr::Instance().patrolHeroIds, id);
}

} // namespace
} // namespace kestrun
