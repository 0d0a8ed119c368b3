#include "frame/startup/MainMgr.h"

#include "engine/app/Log.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/save/SaveMgr.h"
#include "server/Params.h"
#include "server/ServerData.h"
#include "server/notices/Notices.h"
#include "server/windows/NewVersionNotifyWindow.h"
#include "server/windows/NotifyWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/PopupUIQueue.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr std::string_view dailyLimitKey = "CheckNewVersionTipCount";
constexpr std::string_view intervalSecondsKey = "CheckNewVersionInvatel";
constexpr std::string_view lastReplyKey = "CheckNewVersionInvatelTimeStamp";
constexpr std::string_view upToDateText = "notice.upToDate";
constexpr std::int64_t secondsPerMinute = 60;

std::string ShownTodayKey() {
    return "CheckNewVersion_" + Common::GetDateyyyMMdd();
}

bool IsCheckDue() {
    const std::int64_t now = Common::GetTimeStampNowL();
    return SaveMgr::GetInt(ShownTodayKey()) < SaveMgr::GetInt(dailyLimitKey, 1) &&
           now - SaveMgr::GetLong(lastReplyKey, now) >= SaveMgr::GetLong(intervalSecondsKey);
}

void OnNewVersion(const NewVersionNotice& notice, bool focus) {
    SaveMgr::SetInt(dailyLimitKey, notice.tipCount);
    SaveMgr::SetLong(intervalSecondsKey, notice.intervalMinutes * secondsPerMinute);
    SaveMgr::SetLong(lastReplyKey, Common::GetTimeStampNowL());
    const VersionAward announced(notice.version);
    announced.Keep(notice);

    if (NewVersionNotifyWindow::GetVerNotDot() < notice.version) {
        announced.MarkUntaken();
        SaveMgr::SetInt(ShownTodayKey(), SaveMgr::GetInt(ShownTodayKey()) + 1);
        if (focus)
            UIManager::OpenUIWindow<NewVersionNotifyWindow>({notice});
        else
            PopupUIQueue::Instance().AddQueue<NewVersionNotifyWindow>(ObjectArray{notice});
    } else if (focus) {
        GameTopTip::Tips(LanguageMgr::GetNamed(upToDateText));
    }
}

void OfferVersionAward() {
    const VersionAward running(NewVersionNotifyWindow::GetVerNotDot());
    if (!running.IsOffered())
        return;
    if (running.Content().empty() || running.Award().empty())
        Log::Error("MainMgr:: this version's notice has no text or no award");
    else
        PopupUIQueue::Instance().AddQueue<NewVersionNotifyWindow>();
}

template <class Notice>
void Fetch(std::string url, std::function<void(const Notice&)> accept) {
    ServerData& server = ServerData::Instance();
    server.StartGetRequest(std::move(url),
                           {server, [accept](NetState state, const std::string& file) {
                                if (const auto notice = state == NetState::Success ? Notice::Parse(file) : std::nullopt)
                                    accept(*notice);
                            }});
}

} // namespace

void MainMgr::CheckNewVersion(bool focus) {
    if (focus || IsCheckDue()) {
        Fetch<NewVersionNotice>(Params::NewVersionNoticeUrl(),
                                [focus](const NewVersionNotice& notice) { OnNewVersion(notice, focus); });
    }
    OfferVersionAward();
}

void MainMgr::CheckNotify() {
    Fetch<ServerNotice>(Params::ServerNoticeUrl(), [](const ServerNotice& notice) {
        if (!notice.WasShown())
            PopupUIQueue::Instance().AddQueue<NotifyWindow>(ObjectArray{notice});
    });
}

} // namespace kestrun
