#include "server/windows/NewVersionNotifyWindow.h"

#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "items/RewardMgr.h"
#include "server/notices/Notices.h"

namespace kestrun {

REGISTER_CLASS(NewVersionNotifyWindow);

int NewVersionNotifyWindow::GetVerNotDot() {
    return ParseInt(ReplaceAll(Use<Device>().version, ".", ""));
}

void NewVersionNotifyWindow::Bind(Binder& layout) {
    NoticeWindowBase::Bind(layout);
    layout.Field("update", objUpdateBT);
    layout.Click("update", this, &NewVersionNotifyWindow::OnUpdateClickCB);
    layout.Click("award", this, &NewVersionNotifyWindow::OnAwardClickCB);
}

void NewVersionNotifyWindow::OnOpen() {
    ShowVersion(GetVerNotDot(), true);
    SetClosable(false);
}

void NewVersionNotifyWindow::OnOpenWith(const ObjectArray& args) {
    const NewVersionNotice& notice = args.Get<NewVersionNotice>(0);
    strURL = notice.downloadPage;
    ShowVersion(notice.version, false);
    SetClosable(!notice.compulsory);
}

void NewVersionNotifyWindow::ShowVersion(int version, bool offersAward) {
    const VersionAward kept(version);
    ShowNotice(kept.Content(), kept.Award());
    objAwardBT->SetActive(offersAward);
    objUpdateBT->SetActive(!offersAward);
}

void NewVersionNotifyWindow::OnUpdateClickCB() {
    Use<Device>().OpenAddress(strURL);
    OnClickClose();
}

void NewVersionNotifyWindow::OnAwardClickCB() {
    const VersionAward running(GetVerNotDot());
    if (const auto grants = Grants(running.Award()); !grants.empty())
        RewardMgr::ObtainRewards(grants, ItemPlayType::ShowWindow);
    running.MarkTaken();
    OnClickClose();
}

} // namespace kestrun
