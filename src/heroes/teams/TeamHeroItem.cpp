/*
 * Draws a seat in one of three states and reports taps on it. updateHero stores the hero and the
 * lock, switches the nodes to match, and leaves the rest to ShowHero or ShowVacancy. The seat
 * changes no team itself: a tap passes the stored hero to clickCall, and the owner decides what to
 * do and calls updateHero again.
 */
#include "heroes/teams/TeamHeroItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/GameCommon.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroTexts.h"
#include "heroes/cells/HeroBadges.h"
#include "heroes/cells/HeroStars.h"
#include "heroes/config/HeroConfigInfo.h"
#include "skills/pieces/BdUnlockMgr.h"

namespace kestrun {

REGISTER_CLASS(TeamHeroItem);

namespace {

constexpr int removeText = 384;
constexpr int lockedText = 575;
constexpr int emptySeatText = 1039;
constexpr int joinText = 1040;
constexpr std::string_view vacantFrame = "Images/common/zdbd_img_1_7";
// A grey of about 0.65, which dims the text of a locked seat.
constexpr float lockedShade = 166 / 255.0f;

} // namespace

void TeamHeroItem::Bind(Binder& layout) {
    layout.Field("imgBg", imgBg);
    layout.Field("heroNode", heroNode);
    layout.Field("imgIcon", imgIcon);
    layout.Field("badges", badges);
    layout.Field("txtLevel", txtLevel);
    layout.Field("listStar", listStar);
    layout.Field("imgCap", imgCap);
    layout.Field("vacancy", vacancy);
    layout.Field("emptyNode", emptyNode);
    layout.Field("lockNode", lockNode);
    layout.Field("txtTips", txtTips);
    layout.Field("imgBtn", imgBtn);
    layout.Field("txtBtn", txtBtn);
    layout.Value("spBtnLock", spBtnLock);
    layout.Value("spBtnRemove", spBtnRemove);
    layout.Value("spBtnEmpty", spBtnEmpty);
    layout.Click(".", this, &TeamHeroItem::onBtnClick);
}

void TeamHeroItem::updateHero(SharedHero hero, int idx, bool unlocked, std::string_view unlockCondition) {
    info = std::move(hero);
    isUnlock = unlocked;
    // The lock outranks the hero: a hero on a locked seat is kept in `info` but is not drawn, and
    // the captain's mark stays off too.
    const bool isTaken = info && isUnlock;
    heroNode->SetActive(isTaken);
    imgCap->SetActive(isTaken && idx == BattleTeamMgr::captainSeat);
    emptyNode->SetActive(isUnlock && !info);
    lockNode->SetActive(!isUnlock);
    // `vacancy` is on for empty and locked seats alike; `emptyNode` and `lockNode` tell the two
    // apart.
    vacancy->SetActive(!isTaken);
    if (isTaken)
        ShowHero();
    else
        ShowVacancy(unlockCondition);
}

// Reads `info` without a test, so it may be called only for a taken seat.
void TeamHeroItem::ShowHero() {
    const HeroConfigInfo& config = info->Config();
    imgBg->SetPicture(GameCommon::getTeamQualityBgImgUrl(info->quality));
    imgIcon->SetPicture(config.iconUrl);
    badges->Show(config, false);
    txtLevel->SetText(LevelText(info->level));
    listStar->Show(info->quality, info->star);
    imgBtn->SetPicture(spBtnRemove);
    txtBtn->SetText(LanguageMgr::GetValue(removeText));
}

// Serves the empty and the locked seat. The condition is used only for the locked one, whose
// caption replaces the invitation to fill the seat.
void TeamHeroItem::ShowVacancy(std::string_view unlockCondition) {
    const float shade = isUnlock ? 1 : lockedShade;
    imgBg->SetPicture(vacantFrame);
    txtTips->SetText(isUnlock ? LanguageMgr::GetValue(emptySeatText)
                              : BdUnlockMgr::Instance().getLockCaption(unlockCondition));
    txtTips->SetColor({shade, shade, shade, 1});
    imgBtn->SetPicture(isUnlock ? spBtnEmpty : spBtnLock);
    txtBtn->SetText(LanguageMgr::GetValue(isUnlock ? joinText : lockedText));
}

void TeamHeroItem::onBtnClick() {
    // A locked seat stays silent, because its caption already shows the condition. The owner must
    // have set clickCall before an unlocked seat can be tapped.
    if (isUnlock)
        clickCall(info);
}

} // namespace kestrun
