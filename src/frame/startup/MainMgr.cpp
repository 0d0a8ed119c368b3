/*
 * Starts the main scene's music, then runs the two notice checks, and uploads the account's data
 * last.
 */
#include "frame/startup/MainMgr.h"

#include "frame/audio/AudioMgr.h"
#include "server/ServerData.h"

namespace kestrun {

REGISTER_CLASS(MainMgr);

void MainMgr::WhenStarted() {
    AudioMgr::PlayMusic2D(AudioKey::MainBGM);
    CheckNewVersion(false);
    CheckNotify();
    ServerData::Instance().UpLoadCurAccountData();
}

} // namespace kestrun
