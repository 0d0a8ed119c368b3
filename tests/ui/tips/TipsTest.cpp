/*
 * Covers the confirmation window, when its own answer opens it again, and the toast, when a new
 * text arrives while an old one shows. Both are checked through what is on the screen.
 */
#include "dev/drive/WidgetSearch.h"
#include "support/GameTest.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/CommonTipsWindow.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

struct TipsTest : GameTest {
    static int Count(std::string_view target) { return static_cast<int>(FindShown(target).size()); }
};

TEST_F(TipsTest, AConfirmationMayAskTheNextQuestionInTheSameWindow) {
    std::string answers;
    const auto askAgain = [&] {
        answers += "first ";
        UIManager::OpenUIWindow<CommonTipsWindow>({"Really?", true, false, false})->setConfig({App::Current(), [&] {
                                                                                                   answers += "second";
                                                                                               }});
    };
    // Two costs separated by a semicolon give two price entries in the list.
    UIManager::OpenUIWindow<CommonTipsWindow>({"Sure?", true, true, true})
        ->setConfig({App::Current(), askAgain}, {}, "matCoin,100;matCash,5");
    EXPECT_EQ(Count("listCost/txtNum"), 2);

    player.Tap("btnConfirm");
    // The second question has no costs, and its last two flags are false. Counts cannot be
    // negative, so a sum of 0 means that nothing of the first question is left.
    EXPECT_EQ(Count("listCost/txtNum") + Count("btnCancel") + Count("close"), 0);
    player.Tap("btnConfirm");
    EXPECT_EQ(answers, "first second");
    EXPECT_FALSE(UIManager::IsHasUIShowing());
}

TEST_F(TipsTest, TheToastStaysUntilAfterTheLastText) {
    GameTopTip::Tips("one");
    StepSeconds(1);
    GameTopTip::Tips("two");
    // The second text came at 1 s. It still shows at 2.4 s and is gone at 2.6 s, so the time runs
    // from the last text and not from the first.
    StepSeconds(1.4f);
    EXPECT_EQ(GameTopTip::Shown(), "two");
    StepSeconds(0.2f);
    EXPECT_EQ(GameTopTip::Shown(), "");
}

} // namespace
} // namespace kestrun
