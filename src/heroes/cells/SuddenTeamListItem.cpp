/*
 * Draws one party place as a hero's framed portrait or as an empty place, and hands itself to the
 * click callback so that one handler can serve several places.
 */
#include "heroes/cells/SuddenTeamListItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"

namespace kestrun {

REGISTER_CLASS(SuddenTeamListItem);

namespace {

constexpr const char* plainFrame = "Quality/Card2/-1";

} // namespace

void SuddenTeamListItem::Bind(Binder& layout) {
    layout.Field("imgBg", imgBg);
    layout.Field("imgIcon", imgIcon);
    layout.Field("imgDelete", imgDelete);
    layout.Field("WenHao", WenHao);
    layout.Click(".", this, [this] { ClickCall(*this); });
}

void SuddenTeamListItem::updataHeroItem(const std::string& heroId, int quality) {
    id = heroId;
    // An empty id skips the lookup, and a null hero from either path gets the empty look.
    const SharedHero hero = id.empty() ? nullptr : HeroDataMgr::Instance().getHeroInfo(id);
    imgIcon->SetActive(hero != nullptr);
    imgDelete->SetActive(hero != nullptr);
    WenHao->SetActive(!hero);
    if (hero) {
        imgBg->SetPicture(HeroConfigInfoMgr::GetGetQuilityImgPathMin(hero->quality, hero->star));
        imgIcon->SetPicture(hero->Config().iconUrl);
    } else {
        // A quality of 3 gives the frame of quality 3 at star 1, and 0 gives the plain frame.
        imgBg->SetPicture(quality > 0 ? HeroConfigInfoMgr::GetGetQuilityImgPathMin(quality, 1) : plainFrame);
    }
}

} // namespace kestrun
