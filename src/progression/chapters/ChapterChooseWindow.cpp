/*
 * Pages through the chapters and saves the one on show as the selection if it has been reached.
 * OnOpen makes one page per chapter, starts the scroll view at the saved chapter and remembers
 * that chapter in iOpenChapter. OnPageChanged repaints the texts and tells each page whether it is
 * the current one. OnClose compares the selection with the remembered chapter and has the main
 * page update.
 */
#include "progression/chapters/ChapterChooseWindow.h"

#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/startup/GameInit.h"
#include "levels/LevelId.h"
#include "levels/LevelTables.h"
#include "progression/LevelMgr.h"
#include "progression/chapters/ChapterLooks.h"
#include "tables/keys/map.h"
#include "ui/mainpage/MainPage.h"
#include "ui/widgets/PageScrollView.h"

namespace kestrun {
namespace {

constexpr int unlockText = 866;
constexpr float sidePageScale = 0.8f;

} // namespace

REGISTER_CLASS(ChapterChooseItem);
REGISTER_CLASS(ChapterChooseWindow);

void ChapterChooseItem::Bind(Binder& layout) {
    layout.Field("imgMap", imgMap);
    layout.Field("objLock", objLock);
    layout.Value("colLock", colLock);
    layout.Click(".", this, &ChapterChooseItem::OnChoseClickCB);
}

void ChapterChooseItem::Init(int chapter, Callback<> click) {
    funClick = std::move(click);
    // GetMaxPassChapter gives an index, so adding one makes it the number of the furthest open
    // chapter: at index 2, chapters 1 to 3 are open and chapter 4 is locked.
    const bool locked = chapter > LevelMgr::Instance().GetMaxPassChapter() + 1;
    imgMap->SetPicture(ChapterLooks::OfMap(chapter, mapType::mapMainScene));
    imgMap->SetColor(locked ? colLock : Color{});
    objLock->SetActive(locked);
}

void ChapterChooseItem::SetState(bool active) {
    bActive = active;
    GetNode().SetScale(active ? 1 : sidePageScale);
}

void ChapterChooseItem::OnChoseClickCB() {
    if (bActive)
        funClick();
}

void ChapterChooseWindow::Bind(Binder& layout) {
    layout.Field("objItem", objItem);
    layout.Field("levelScrollView", levelScrollView);
    layout.Field("pageBackdrop", backdrop);
    layout.Field("txtNumber", txtNumber);
    layout.Field("txtTitle", txtTitle);
    layout.Field("txtDescription", txtDescription);
    layout.Field("txtUnlockDesc", txtUnlockDesc);
    layout.Field("lockedNote", lockedNote);
    layout.Field("objChooseBT", objChooseBT);
    layout.Click("objChooseBT", this, &ChapterChooseWindow::OnClickClose);
}

void ChapterChooseWindow::OnOpen() {
    const int count = GameInit::Instance().iMaxChapter;
    // OnPageChanged uses these pages for the chapter count and for their states, so they are made
    // before the scroll view gets its callback.
    vecItem = FillCells(objItem, std::views::iota(1, count + 1), [this](ChapterChooseItem& page, int chapter) {
        page.Init(chapter, {this, &ChapterChooseWindow::OnClickClose});
    });
    levelScrollView->InitManager(count, {this, &ChapterChooseWindow::OnPageChanged},
                                 LevelMgr::Instance().GetChoseChapter(), count, false);
    iOpenChapter = LevelMgr::Instance().GetChoseChapter();
}

void ChapterChooseWindow::OnPageChanged(int page) {
    const int chapter = page + 1;
    // Both sides are indexes here, so nothing is added as it is in ChapterChooseItem::Init.
    const bool reached = page <= LevelMgr::Instance().GetMaxPassChapter();
    // On a locked page the save keeps the last reached page that was shown, so closing the window
    // there cannot select a locked chapter.
    if (reached)
        LevelMgr::Instance().SetChoseChapter(page);
    objChooseBT->SetActive(reached);
    lockedNote->SetActive(!reached);

    backdrop->SetPicture(ChapterLooks::OfMap(chapter, mapType::mapBgImg));
    txtNumber->SetText(LanguageMgr::Format("chapters.number", chapter, vecItem.size()));
    txtTitle->SetText(ChapterLooks::Name(chapter));
    // The chapter's story is taken from the row of its first level.
    txtDescription->SetText(LanguageMgr::GetValue(Tables::award().Int(MakeLevelId(chapter, 1), awardType::story)));
    // The note names the chapter before this one, which chapter 1 does not have.
    txtUnlockDesc->SetText(chapter > 1 ? LanguageMgr::Format(unlockText, ChapterLooks::Name(chapter - 1)) : "");
    for (int other = 0; other < std::ssize(vecItem); ++other)
        vecItem[other]->SetState(other == page);
}

void ChapterChooseWindow::OnClose() {
    // The saved level index belongs to the chapter chosen before, so another chapter starts at its
    // first level. Paging away and back to the same chapter keeps the level.
    if (LevelMgr::Instance().GetChoseChapter() != iOpenChapter)
        LevelMgr::Instance().SetChoseLevel(0);
    if (const Ref<MainPage> mainPage = MainPage::Instance())
        mainPage->UpdateSelectChapter();
}

} // namespace kestrun
