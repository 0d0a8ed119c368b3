/*
 * Runs the main page: it shows the selected chapter with its cost, pictures and effect, and opens
 * the windows behind its buttons. Enabling subscribes to events and, at the end of the frame,
 * starts the patrol view; disabling drops the subscriptions. Starting fills in the chapter and may
 * queue the offer to restore a fight, and the queue advances each frame. Plain buttons come from
 * the table `entries`, while starting, sweeping and quick patrol have handlers that check a
 * condition first.
 */
#include "ui/mainpage/MainPage.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/FightInfo.h"
#include "fight/windows/RestorationGameWindow.h"
#include "frame/LanguageMgr.h"
#include "frame/events/EMCommonEvent.h"
#include "frame/events/GlobalEvent.h"
#include "items/MainMaterialsPanel.h"
#include "items/MaterialsMgr.h"
#include "levels/LevelId.h"
#include "levels/LevelTables.h"
#include "progression/LevelMgr.h"
#include "progression/chapters/ChapterItem.h"
#include "progression/chapters/ChapterLooks.h"
#include "progression/patrol/PatrolMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "server/analytics/OVKProManager.h"
#include "shop/offers/FirstChargeMgr.h"
#include "shop/offers/UserOpMgr.h"
#include "tables/keys/map.h"
#include "tables/keys/materials.h"
#include "tables/keys/redDotConfig.h"
#include "ui/framework/UIManager.h"
#include "ui/mainpage/PatrolView.h"
#include "ui/popups/PopupUIQueue.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr int passBeforeSweepText = 2256;
constexpr Vec2 backgroundEffectPosition{0, 588};

/// A button that only opens a window.
struct Entry {
    // `button` is the node's name in the layout and `window` the class name that `UIManager`
    // opens. The step, if there is one, is reported after the opening.
    const char* button;
    const char* window;
    std::optional<OVKBoardStepKey> onboardingStep = {};
};

constexpr Entry entries[] = {
    {"chapter", "ChapterChooseWindow"},
    {"chapterAbout", "ChapterAboutWindow"},
    {"chapterBox", "ChapterBoxWindow", OVKBoardStepKey::ZhangJieJiangLiIcon},
    {"patrolTeam", "CruisingWindow"},
    {"signIn", "SignInWindow", OVKBoardStepKey::QianDaoIcon},
    {"task", "TaskWindow", OVKBoardStepKey::RiChangIcon},
    {"passPort", "PassPortWindow"},
    {"vip", "VipWindow"},
    {"fund", "GuanQiaJiJinWindow"},
    {"safeBox", "BaoXianGuiWindow"},
    {"firstCharge", "FirstChargeWindow"},
    {"monthCard", "MonthCardWindow"},
};

void Open(const Entry& entry) {
    UIManager::OpenUIWindow(entry.window);
    if (entry.onboardingStep)
        OVKProManager::Instance().SendOnBoarding(*entry.onboardingStep);
}

} // namespace

REGISTER_CLASS(MainPage);

void MainPage::Bind(Binder& layout) {
    layout.Field("selectChapter", selectChapter);
    layout.Field("bgNode", bgNode);
    layout.Field("patrol", patrol);
    layout.Field("txtNeedLife", txtNeedLife);
    layout.Field("firstCharge", firstChargeNode);
    layout.Click("StartGameBtn", this, &MainPage::OnPlayerClickCB);
    layout.Click("sweep", this, &MainPage::onBtnMopUpClick);
    layout.Click("quickPatrol", this, &MainPage::onQuickPatrolClick);
    // The lambda keeps a reference to the entry, which stays valid because `entries` lives as long
    // as the program.
    for (const Entry& entry : entries)
        layout.Click(entry.button, this, [&entry] { Open(entry); });
}

void MainPage::WhenEnabled() {
    GlobalEvent::AddEvent(EMCommonEvent::UIEmpty, {this, &MainPage::UIEmpty});
    // `UIEmpty` comes only when a close leaves no window visible. If none is visible already, no
    // such event may follow, so the materials panel is given back here.
    if (!UIManager::IsHasUIShowing())
        MainMaterialsPanel::GiveBack();
    StartRoutine(FinishEnabling());
}

Routine MainPage::FinishEnabling() {
    co_await Wait::FrameEnd();
    patrol->Begin();
    GlobalEvent::AddEvent(redDotConfigKey::Root_Main_FirstChargeBox, {this, &MainPage::updateFirstChargeNode});
    // The event tells only of later changes, so the present state is applied once by hand.
    updateFirstChargeNode();
    UserOpMgr::Instance().UpdateOp(UserOpKey::PageToMain);
}

void MainPage::WhenStarted() {
    if (RestorationGameWindow::HasFightToOffer())
        PopupUIQueue::Instance().AddQueue<RestorationGameWindow>();
    UpdateSelectChapter();
    patrol->updatePatrol();
    TaskMgr::Instance().Init();
}

void MainPage::WhenDisabled() {
    // Takes off the handlers from both `WhenEnabled` and `FinishEnabling`, so a page that is
    // switched away no longer reacts to them.
    GlobalEvent::RemoveEvent(EMCommonEvent::UIEmpty, {this, &MainPage::UIEmpty});
    GlobalEvent::RemoveEvent(redDotConfigKey::Root_Main_FirstChargeBox, {this, &MainPage::updateFirstChargeNode});
}

void MainPage::EachFrame() {
    PopupUIQueue::Instance().Update();
}

void MainPage::UIEmpty() {
    MainMaterialsPanel::GiveBack();
}

void MainPage::updateFirstChargeNode() {
    firstChargeNode->SetActive(FirstChargeMgr::Instance().isShow());
}

void MainPage::UpdateSelectChapter() {
    const int chapter = LevelMgr::Instance().GetSelectChapter();
    // Level 1 stands for the whole chapter here: its id sets up the chapter item, and its
    // `needSta` is the cost shown, so 5 reads "x5".
    const std::string firstLevel = MakeLevelId(chapter, 1);
    selectChapter->Init(firstLevel);
    txtNeedLife->SetText("x" + Tables::level().Text(firstLevel, levelType::needSta));
    bgNode->SetPicture(ChapterLooks::OfMap(chapter, mapType::mapBgImg));
    patrol->ShowRoad(ChapterLooks::OfMap(chapter, mapType::mapBgRoadImg));

    // The first call finds no effect. Later ones must remove the previous chapter's, or the
    // effects would pile up.
    if (objBGEff)
        objBGEff->Destroy();
    objBGEff = Instantiate(ChapterLooks::OfMap(chapter, mapType::mainBGEff), GetNode());
    objBGEff->SetPosition(backgroundEffectPosition);
    objBGEff->SetSiblingIndex(1);
}

void MainPage::OnPlayerClickCB() {
    const std::string levelId = LevelMgr::Instance().GetSelectedLevelId();
    // The level is noted before the check on lives, so it is set even when the player is sent to
    // buy some.
    FightInfo::Instance().strFightLevelID = levelId;
    // Having exactly the cost is enough: if the level needs 5, then 5 lives open the start window
    // and 4 open `BuyLifeWindow`. Nothing is spent here, and the onboarding step is sent only on
    // the first of these paths.
    if (MaterialsMgr::GetNum(materialsKey::matLife) < Tables::level().Int(levelId, levelType::needSta)) {
        UIManager::OpenUIWindow("BuyLifeWindow");
        return;
    }
    UIManager::OpenUIWindow("StartGameWindow");
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::KaiShiYouXiIcon);
}

void MainPage::onBtnMopUpClick() {
    const LevelMgr& levels = LevelMgr::Instance();
    // The selected level itself must be passed, not just some level of the chapter; otherwise a
    // tip says so.
    if (levels.IsPass(levels.GetSelectChapter(), levels.GetSelectLevel()))
        UIManager::OpenUIWindow("MopUpWindow");
    else
        GameTopTip::Tips(LanguageMgr::GetValue(passBeforeSweepText));
}

void MainPage::onQuickPatrolClick() {
    // Without a patrol team the tap does nothing, and no tip appears.
    if (PatrolMgr::Instance().HasTeam())
        UIManager::OpenUIWindow("QuickPatrolWindow");
}

} // namespace kestrun
