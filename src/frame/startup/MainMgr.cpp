#include "frame/startup/MainMgr.h"

#include "frame/audio/AudioMgr.h"
#include "server/ServerData.h"
#include "server/notices/NoticeChecks.h"

namespace kestrun {

REGISTER_CLASS(MainMgr);

void MainMgr::WhenStarted() {
    AudioMgr::PlayMusic2D(AudioKey::MainBGM);
    NoticeChecks::CheckNewVersion(false);
    NoticeChecks::CheckNotify();
    ServerData::Instance().UpLoadCurAccountData();
}

} // namespace kestrun
