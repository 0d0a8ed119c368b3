#include "server/windows/NotifyWindow.h"

#include "items/RewardMgr.h"
#include "server/notices/Notices.h"

namespace kestrun {

REGISTER_CLASS(NotifyWindow);

void NotifyWindow::Bind(Binder& layout) {
    NoticeWindowBase::Bind(layout);
    layout.Click("award", this, &NotifyWindow::OnAwardClickCB);
}

void NotifyWindow::OnOpenWith(const ObjectArray& args) {
    const ServerNotice& notice = args.Get<ServerNotice>(0);
    award = notice.award;
    ShowNotice(notice.content, award);
    objAwardBT->SetActive(!award.empty());
    SetClosable(award.empty());
    notice.MarkShown();
}

void NotifyWindow::OnAwardClickCB() {
    RewardMgr::ObtainRewards(Grants(award), ItemPlayType::ShowWindow);
    OnClickClose();
}

} // namespace kestrun
