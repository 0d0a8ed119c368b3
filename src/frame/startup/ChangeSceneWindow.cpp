/*
 * Shows the selected chapter's background picture as a curtain, with enter and pause animations
 * that finish without waiting.
 */
#include "frame/startup/ChangeSceneWindow.h"

#include "engine/ui/Image.h"
#include "progression/LevelMgr.h"
#include "tables/keys/map.h"

#include <fmt/format.h>

namespace kestrun {

REGISTER_CLASS(ChangeSceneWindow);

void ChangeSceneWindow::Bind(Binder& layout) {
    layout.Field("imgBG", imgBG);
}

void ChangeSceneWindow::OnOpen() {
    // The chapter is padded to three digits, so chapter 7 looks up the row "m01007".
    imgBG->SetPicture(
        Tables::map().Text(fmt::format("m01{:03}", LevelMgr::Instance().GetSelectChapter()), mapType::mapBgImg));
}

Routine ChangeSceneWindow::EnterAnim() {
    co_return;
}

Routine ChangeSceneWindow::PauserAnim() {
    co_return;
}

} // namespace kestrun
