// The script commands that the tour needs to reach every screen.

#include "dev/autoplay/ReferenceTeam.h"
#include "dev/drive/Script.h"
#include "dev/drive/WidgetSearch.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "heroes/recruit/windows/PassPortHeroChooseWindow.h"
#include "server/notices/Notices.h"
#include "server/windows/NewVersionNotifyWindow.h"
#include "shop/gifts/PagedGiftWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/TipsConfirmWindow.h"

namespace kestrun {
namespace {

// Closes the windows first, so that the search for MainPage looks at what is left afterwards. The
// tab is tapped only when no MainPage is found; if one is already there, nothing more happens.
void GoHome(Script& script, const Arguments&) {
    UIManager::CloseAllUI();
    if (FindShown("MainPage").empty())
        script.Player().Tap("TabBar/main");
}

void AnnounceVersion(Script&, const Arguments&) {
    NewVersionNotice notice = NewVersionNotice::Parse(Use<Resources>().Read("Services/NewVersionTip.json")).value();
    // The number goes up before the award is looked up, so that the notice is kept under the
    // version it announces: with 7 in the file, VersionAward(8) keeps a notice whose version is 8.
    ++notice.version;
    VersionAward(notice.version).Keep(notice);
    UIManager::OpenUIWindow<NewVersionNotifyWindow>({notice});
}

void OfferHeroBox(Script&, const Arguments& arguments) {
    UIManager::OpenUIWindow<PassPortHeroChooseWindow>()->SetInfo(arguments[0], ParseInt(arguments[1]), 1, {});
}

// The capital words of a pattern are its arguments, in the order of the indexes that the handlers
// read: for the hero box, MATERIAL is arguments[0] and QUALITY is arguments[1]. The numeric ones
// go through ParseInt.
const DriveCommands commands{
    {"home", "closes all windows and turns to the main page", GoHome},
    {"veteran LEVELS", "makes the save that of a player who has passed so many levels",
     [](Script&, const Arguments& arguments) { BecomeReferencePlayer(ParseInt(arguments[0])); }},
    {"open early WINDOW", "opens a window without waiting for the game to load",
     [](Script&, const Arguments& arguments) { UIManager::OpenUIWindow(arguments[0]); }},
    {"announce version", "shows the notice of the next version", AnnounceVersion},
    {"ask TEXT", "opens the dialog with one button",
     [](Script&, const Arguments& arguments) {
         UIManager::OpenUIWindow<TipsConfirmWindow>()->SetInfo(Spoken(arguments[0]));
     }},
    {"offer hero box MATERIAL QUALITY", "opens the pass's choice of a hero", OfferHeroBox},
    {"offer chapter pack INDEX", "opens the chapter packs at that one",
     [](Script&, const Arguments& arguments) { UIManager::OpenUIWindow<SectionGiftWindow>({ParseInt(arguments[0])}); }},
};

} // namespace
} // namespace kestrun
