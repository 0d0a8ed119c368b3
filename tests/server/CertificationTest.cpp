/*
 * Checks whom the identity window lets into the game: adults pass, minors and wrong data are
 * refused, and an unsound answer from the server counts as neither. Submit opens the window, fills
 * it in and turns its two callbacks into a word, which the tests compare. The birthdays are chosen
 * to fit the test clock, which begins on a 14 January.
 */
#include "server/windows/CertificationWindow.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/InputField.h"
#include "server/BadReplies.h"
#include "server/ServerTest.h"

namespace kestrun {
namespace {

class CertificationTest : public ServerTest {
protected:
    /// What the window tells its opener about this number: "passed", "refused" or nothing.
    std::string Submit(std::string_view number) {
        // The callbacks append instead of assigning, so two answers would give "passedpassed" or a
        // mixture and fail the comparison.
        std::string outcome;
        // Clears away a minors' window from an earlier call, which would otherwise cover the new
        // one.
        UIManager::CloseAllUI();
        const auto window = UIManager::OpenUIWindow<CertificationWindow>();
        window->SuccessCall = {App::Current(), [&] { outcome += "passed"; }};
        window->FailCall = {App::Current(), [&] { outcome += "refused"; }};
        player.Find("nameInput").Get<InputField>().SetText("张三");
        player.Find("numberInput").Get<InputField>().SetText(number);
        player.Tap("CertificationWindow/confirm");
        Settle();
        return outcome;
    }

    // Six leading digits, eight for the birthday and four at the end make the 18 characters of an
    // identity number.
    std::string SubmitBirthday(const std::string& birthday) { return Submit("000000" + birthday + "001X"); }
};

TEST_F(CertificationTest, AnAdultPassesFromTheEighteenthBirthdayAndNothingIsKept) {
    // One day short of eighteen is refused, and the birthday itself, in the next case, passes.
    EXPECT_EQ(SubmitBirthday("20080115"), "refused");
    EXPECT_TRUE(UIManager::GetUI<ForBiddenGameWindow>());
    EXPECT_EQ(player.Find("numberInput").Get<InputField>().GetText(), "");

    EXPECT_EQ(SubmitBirthday("20080114"), "passed");
    EXPECT_FALSE(UIManager::IsHasUIShowing());
    EXPECT_TRUE(SaveMgr::GetBool("OVKSTEP_ShiMingChengGong"));
    // Prints all preferences and searches them for the birthday, which would also find a number
    // stored whole or under an unexpected key.
    EXPECT_THAT(testing::PrintToString(Use<Prefs>().All()), testing::Not(testing::HasSubstr("20080114")));
}

TEST_F(CertificationTest, AMinorStaysOnTheLoadingScreen) {
    // Without this key the loading scene asks for the identity before it goes on.
    SaveMgr::DeleteKey(CertificationWindow::neededKey);
    EnterScene(GameInit::strLoading);
    player.Find("numberInput").Get<InputField>().SetText("00000020150101001X");
    player.Tap("CertificationWindow/confirm");
    player.Tap("ForBiddenGameWindow/understood");
    EXPECT_TRUE(Tipped("loading.refused"));
    EXPECT_EQ(Use<Scene>().Name(), GameInit::strLoading);
    // The key is still absent, which is the state that brought the window up in the first place.
    EXPECT_FALSE(SaveMgr::HasKey(CertificationWindow::neededKey));
}

TEST_F(CertificationTest, ALeapDayChildComesOfAgeOnTheTwentyEighth) {
    constexpr int day = 86400;
    // 44 days after 14 January it is 27 February, and one more day makes it the 28th. The
    // eighteenth year has no 29 February, so the child comes of age on the day before.
    MoveClock(44 * day);
    EXPECT_EQ(SubmitBirthday("20080229"), "refused");
    MoveClock(day);
    EXPECT_EQ(SubmitBirthday("20080229"), "passed");
}

TEST_F(CertificationTest, WrongDataIsRefusedWithoutTheMinorsWindow) {
    // An empty number is stopped with a tip, and neither callback runs.
    EXPECT_EQ(Submit(""), "");
    EXPECT_TRUE(Tipped("identity.noNumber"));
    EXPECT_EQ(Submit("123"), "refused");
    EXPECT_TRUE(Tipped("identity.wrongData"));
    EXPECT_FALSE(UIManager::GetUI<ForBiddenGameWindow>());
}

TEST_F(CertificationTest, AnUnsoundVerdictIsPassedOverInSilence) {
    ScriptedServer server;
    RestartWith(SettingsFor(server.Address()));
    // Each reply has a single fault and otherwise describes an adult: a code other than 200, a
    // missing address, a birthday of seven digits, and a 30 February. Accepting any of them would
    // report "passed".
    for (const char* reply : {R"({"code":400,"data":{"result":"0","sex":"","birthday":"19900101","address":""}})",
                              R"({"code":200,"data":{"result":"0","sex":"","birthday":"19900101"}})",
                              R"({"code":200,"data":{"result":"0","sex":"","birthday":"1990011","address":""}})",
                              R"({"code":200,"data":{"result":"0","sex":"","birthday":"19900230","address":""}})"}) {
        server.AnswerWith(ScriptedServer::Reply(200, reply));
        EXPECT_EQ(Submit("1"), "") << reply;
        EXPECT_EQ(GameTopTip::Shown(), "");
    }
}

} // namespace
} // namespace kestrun
