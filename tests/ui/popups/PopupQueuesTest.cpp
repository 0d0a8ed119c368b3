/*
 * Turns the two popup queues by hand, one for the main page and one for the fight, and checks when
 * each lets its next entry through. The main page's queue is updated after every frame of the
 * game, while the fight's queue is ticked with no frames in between.
 */
#include "support/GameTest.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/GameUIPopupQueue.h"
#include "ui/popups/PopupUIQueue.h"
#include "ui/tips/CommonTipsWindow.h"
#include "ui/tips/TipsConfirmWindow.h"

namespace kestrun {
namespace {

struct PopupQueuesTest : GameTest {
    void RunMainPage(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            PopupUIQueue::Instance().Update();
        }
    }
    static void TickFight(int ticks, bool won = false) {
        for (int i = 0; i < ticks; ++i)
            GameUIPopupQueue::Instance().Update(won);
    }
};

TEST_F(PopupQueuesTest, TheMainPageShowsEachWindowOnceAndAlone) {
    PopupUIQueue& queue = PopupUIQueue::Instance();
    queue.AddQueue<TipsConfirmWindow>();
    // Queued twice but shown once: after both windows are closed, a hundred more frames bring
    // nothing up.
    queue.AddQueue<TipsConfirmWindow>();
    queue.AddQueue<CommonTipsWindow>(ObjectArray{"News", true, false, false});
    RunMainPage(1);
    EXPECT_TRUE(UIManager::UIShowing("TipsConfirmWindow"));
    RunMainPage(100);
    EXPECT_EQ(UIManager::OpenWindows().size(), 1u);

    UIManager::CloseAllUI();
    RunMainPage(26);
    player.Find("CommonTipsWindow/\"News\"");
    UIManager::CloseAllUI();
    RunMainPage(100);
    EXPECT_FALSE(UIManager::IsHasUIShowing());
}

TEST_F(PopupQueuesTest, AWarningHoldsTheFightQueueForWholeTicks) {
    GameUIPopupQueue& queue = GameUIPopupQueue::Instance();
    int warnings = 0;
    // A hold of 5 lasts 50 ticks. The first tick starts a warning, 49 more leave the dialog
    // waiting, and the 51st opens it, ahead of the second warning although that was queued
    // earlier.
    for (int i = 0; i < 2; ++i)
        queue.AddQueue({App::Current(), [&] { ++warnings; }}, 5);
    TickFight(1);
    queue.AddQueue<TipsConfirmWindow>();
    TickFight(49);
    EXPECT_FALSE(queue.HasPopup());
    EXPECT_FALSE(UIManager::IsHasUIShowing());

    TickFight(1);
    EXPECT_TRUE(UIManager::IsHasUIShowing());
    TickFight(10);
    UIManager::CloseAllUI();
    // Ticks of a won fight do not release the second warning; the first ordinary tick after them
    // does.
    TickFight(10, true);
    EXPECT_EQ(warnings, 1);
    TickFight(1);
    EXPECT_EQ(warnings, 2);
}

} // namespace
} // namespace kestrun
