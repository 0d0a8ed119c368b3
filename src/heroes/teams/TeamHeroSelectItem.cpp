/*
 * Shows a roster hero with its tick, its "away" note and its mark for a better copy, for two kinds
 * of list. The owner sets the kind and the hero and then passes the team's members, from which the
 * marks follow. A tap only sends an event chosen by the marks on show; they change when the owner
 * calls updateIsSelected again.
 */
#include "heroes/teams/TeamHeroSelectItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/GameCommon.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroTexts.h"
#include "heroes/cells/HeroBadges.h"
#include "heroes/cells/HeroStars.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/hub/HeroOpWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ButtonExtension.h"

namespace kestrun {

REGISTER_CLASS(TeamHeroSelectItem);

void TeamHeroSelectItem::Bind(Binder& layout) {
    layout.Field("imgBg", imgBg);
    layout.Field("imgIcon", imgIcon);
    layout.Field("txtLevel", txtLevel);
    layout.Field("listStar", listStar);
    layout.Field("badges", badges);
    layout.Field("selectNode", selectNode);
    layout.Field("imgSelectedNode", imgSelectedNode);
    layout.Field("txtUsed", txtUsed);
    layout.Field("upNode", upNode);
    auto& touch = GetNode().Get<ButtonExtension>();
    touch.onClick.Add(this, &TeamHeroSelectItem::onBtnClick);
    touch.onPress.Add(this, &TeamHeroSelectItem::onLongPress);
}

// The hero must not be null. The marks are left as they were, so a cell that is used again needs
// updateIsSelected afterwards.
void TeamHeroSelectItem::updateHero(SharedHero hero, bool isShowForce) {
    info = std::move(hero);
    const HeroConfigInfo& config = info->Config();
    imgBg->SetPicture(GameCommon::getNormalQualityBgImgUrl(info->quality));
    imgIcon->SetPicture(config.iconUrl);
    badges->Show(config, isShowForce);
    txtLevel->SetText(LevelText(info->level));
    listStar->Show(info->quality, info->star);
}

void TeamHeroSelectItem::updateIsSelected(const std::vector<TeamHeroInfo>& seats) {
    if (!info)
        return;
    // With a level 8 hero seated, a level 12 one of the same kind gets the mark and another at
    // level 8 does not. Seats whose id finds no hero are passed over.
    upNode->SetActive(std::ranges::any_of(seats, [this](const TeamHeroInfo& seat) {
        const SharedHero seated = HeroDataMgr::Instance().getHeroInfo(seat.id);
        return seated && seated->heroId == info->heroId && seated->level < info->level;
    }));
    // The tick goes by the single hero's id, not by `heroId`, so a second copy of a seated hero
    // stays unticked.
    updateUsed(std::ranges::count(seats, info->id, &TeamHeroInfo::id) > 0);
}

void TeamHeroSelectItem::updateIsSelected(const std::vector<std::string>& ids) {
    if (!info)
        return;
    // Ids alone are compared for the patrol, so a mark left from earlier use is switched off.
    upNode->SetActive(false);
    updateUsed(std::ranges::count(ids, info->id) > 0);
}

void TeamHeroSelectItem::updateUsed(bool isSelected) {
    // A hero on a task counts as away only in the patrol's list, and a tick comes before the note.
    const bool isAway = !isSelected && IsForPatrol() && info->GetInUseTask();
    selectNode->SetActive(isSelected || isAway);
    imgSelectedNode->SetActive(isSelected);
    txtUsed->SetActive(isAway);
    if (isAway)
        txtUsed->SetText(info->GetUseString());
}

void TeamHeroSelectItem::onBtnClick() {
    // The visible node doubles as the state: hidden means the tap adds the hero. When it is shown,
    // a battle team lets the hero go at once, while the patrol does so only if the hero is not on
    // a task; otherwise the tap does nothing.
    if (!selectNode->IsActiveSelf())
        GlobalEvent::DispatchEvent(addType, {info->id});
    else if (!IsForPatrol())
        GlobalEvent::DispatchEvent(EMUpdateTeam::removeFromBattleTeam, {info->id});
    else if (!info->GetInUseTask())
        GlobalEvent::DispatchEvent(EMUpdateTeam::removeFromPatrolTeam, {info->id});
}

void TeamHeroSelectItem::onLongPress() {
    UIManager::OpenUIWindow<HeroOpWindow>()->SetInfo(info);
}

} // namespace kestrun
