#include "dev/autoplay/ReferenceTeam.h"
#include "engine/prefs/Prefs.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/Loading.h"
#include "heroes/BattleTeamMgr.h"
#include "support/GameTest.h"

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
        EXPECT_THAT(Use<Prefs>().All(),
                    testing::Contains(testing::Pair(testing::AnyOf("damaged.1." + key, key), damaged)));
    }
};

TEST_F(DamagedValueTest, TheGameStartsWithEveryRecordCutShortAndKeepsThem) {
    std::map<std::string, std::string> cut;
    for (const auto& [key, value] : Use<Prefs>().All()) {
        if (const auto* text = std::get_if<std::string>(&value); text && text->starts_with('{'))
            cut[key] = text->substr(0, text->size() / 2);
    }
    ASSERT_GT(cut.size(), 8u);
    for (const auto& [key, text] : cut)
        SaveMgr::SetString(key, text);

    StartToMainPage();
    for (const auto& [key, text] : cut)
        ExpectKept(key, text);
    player.Find("HostNotification/\"@host.valueDamaged\"");
    EXPECT_THAT(TakeFailures(), Each(HasSubstr("is kept as")));

    Close();
    StartToMainPage();
}

TEST_F(DamagedValueTest, WrongTypesDatesAndInnerTextsAreKeptAndLeaveNoSeatWithoutAHero) {
    const PrefValues damaged{{"heroInfos", 7},
                             {"FrameRate", "fast"},
                             {"LastLoginDate", "yesterday"},
                             {"dailyTask", R"({"keys":["gone"],"values":["{"]})"}};
    for (const auto& [key, value] : damaged)
        Use<Prefs>().Set(key, value);

    StartToMainPage();
    for (const auto& [key, value] : damaged)
        ExpectKept(key, value);
    EXPECT_THAT(BattleTeamMgr::Instance().getCurUseTeamList(), testing::IsEmpty());
    EXPECT_THAT(TakeFailures(), Each(HasSubstr("is kept as")));
}

} // namespace
} // namespace kestrun
