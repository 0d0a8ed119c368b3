/*
 * Leads the player from the loading screen into the first scene. `WhenStarted` either opens the
 * identity check or goes straight to `StartEntering`, which runs `EnterGame`: load the tables,
 * settle the account's save, change the scene and report the login. The routine waits on
 * `ServerDataIsLoad`, which `CheckAccount` sets when there is nothing to download and `TakeUpSave`
 * sets once a save is in place. A failed download leaves it false, and the player's choice in the
 * error window decides what follows.
 */
#include "frame/startup/Loading.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/save/SaveMgr.h"
#include "frame/startup/GameInit.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "server/ServerData.h"
#include "server/analytics/OVKProManager.h"
#include "server/windows/CertificationWindow.h"
#include "server/windows/NetWorkErrorWindowWindow.h"
#include "tables/TableMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr std::string_view lastLoginKey = "LastLoginDate";
/// The rest of the bar stands for the account check.
constexpr float tablesShare = 0.9f;

} // namespace

REGISTER_CLASS(Loading);

void Loading::Bind(Binder& layout) {
    layout.Field("slider", slider);
    layout.Field("slider/barText", txtProgress);
    layout.Field("txtError", txtError);
}

void Loading::WhenCreated() {
    // The scene is drawn once before it starts, and the bar would show no figure then.
    ShowProgress(0);
}

void Loading::WhenStarted() {
    if (!SaveMgr::GetBool(CertificationWindow::neededKey, true)) {
        StartEntering();
        return;
    }
    const auto window = UIManager::OpenUIWindow<CertificationWindow>();
    window->SuccessCall = {this, &Loading::StartEntering};
    window->FailCall = {this, &Loading::VerifyFailded};
}

void Loading::VerifyFailded() {
    GameTopTip::Tips(LanguageMgr::GetNamed("loading.refused"));
}

void Loading::StartEntering() {
    // This is also the retry after a failed download, when the earlier `EnterGame` is still
    // waiting. Left running, it would enter the scene a second time.
    StopAllRoutines();
    StartRoutine(EnterGame());
}

Routine Loading::EnterGame() {
    ServerDataIsLoad = false;
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::KaiShiJiaZai);
    // Remembers that the check is done, so that `WhenStarted` skips the window next time.
    SaveMgr::SetBool(CertificationWindow::neededKey, false);

    GameInit::Instance().InitMobile();
    while (!GameInit::Instance().bLoaded) {
        const TableMgr& tables = TableMgr::Instance();
        // Half-loaded tables put the bar at 0.5 * 0.9, or 45%.
        ShowProgress(tables.fProgress * tablesShare);
        // The first table error ends the routine here, so no scene is entered and the message
        // stays on screen.
        if (!tables.Errors().empty()) {
            txtError->SetText(LanguageMgr::Format("loading.damaged", tables.Errors().front()));
            txtError->SetActive(true);
            co_return;
        }
        co_await Wait::Frame();
    }

    CheckAccount();
    while (!ServerDataIsLoad)
        co_await Wait::Frame();
    ShowProgress(1);
    // Lets the full bar be drawn before the scene is replaced.
    co_await Wait::FrameEnd();

    EnterFirstScene();
    TaskEvent();
}

void Loading::ShowProgress(float share) {
    slider->SetValue(share);
    // The cast drops the fraction, so 0.999 still shows 99%.
    txtProgress->SetText(fmt::format("{}%", static_cast<int>(share * 100)));
}

void Loading::CheckAccount() {
    ServerData& server = ServerData::Instance();
    // Only an account that is logged in and whose save has not been fetched yet needs the server;
    // otherwise the wait in `EnterGame` ends at once.
    if (server.IsLogIn() && !ServerData::IsLoadedServerdata())
        server.GetUserAllData(server.CurAccount().PlayerId, {this, &Loading::OnSaveDownloaded});
    else
        ServerDataIsLoad = true;
}

void Loading::OnSaveDownloaded(bool succeeded) {
    if (!succeeded) {
        const auto window = UIManager::OpenUIWindow<NetWorkErrorWindowWindow>();
        window->ClickCall = {this, &Loading::StartEntering};
        // Going on without the account is offered only for an unreadable download, where trying
        // again may not help. For other failures the window just gets the retry.
        if (ServerData::Instance().DownloadWasUnreadable())
            window->OfferWayOut({this, &Loading::GoOnAsVisitor});
        return;
    }
    ServerData::SetIsLoadedServerdata(true);
    TakeUpSave();
}

void Loading::GoOnAsVisitor() {
    ServerData::Instance().LeaveAccount();
    TakeUpSave();
}

void Loading::TakeUpSave() {
    GameInit::Instance().RefreshMgr();
    RedDotMgr::Instance().UpdateAllRedPoint();
    GameTimeMgr::Instance().InvokeAll();
    // Set last, so that `EnterGame` goes on only when managers, red dots and timers reflect the
    // save.
    ServerDataIsLoad = true;
}

void Loading::EnterFirstScene() {
    GameInit& game = GameInit::Instance();
    if (SaveMgr::GetBool(firstGameKey, true)) {
        game.ChangeScene(GameInit::strGameScene);
        game.bDontDelLeft = true;
        SaveMgr::SetBool(firstGameKey, false);
    } else {
        game.ChangeScene(GameInit::strMainScene);
    }
}

void Loading::TaskEvent() {
    // Read before `TakeNewDay`, which works on the same key and may replace the day.
    const std::string last = GameTimeHelper::SavedDay(lastLoginKey);
    if (!GameTimeHelper::TakeNewDay(lastLoginKey))
        return;
    TaskMgr& tasks = TaskMgr::Instance();
    tasks.triggerTask(TaskIdStaticStr::Login);

    // Negative if the clock has been turned back.
    const int daysSince = last.empty() ? 1 : -GameTimeHelper::GetTimeSpan(last, true).Days();
    // A login three days ago gives 3, so the streak is reset and then counts today. Yesterday, or
    // no earlier login, gives 1 and just adds a day. Zero or a negative number does neither.
    if (daysSince > 1)
        tasks.resetTask(TaskIdStaticStr::ContinuityLogin);
    if (daysSince >= 1)
        tasks.triggerTask(TaskIdStaticStr::ContinuityLogin);
}

} // namespace kestrun
