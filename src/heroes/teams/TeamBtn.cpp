/*
 * Draws a team's tab and turns a tap into a switch event or a tip. The tapped tab doesn't mark
 * itself: each enabled tab hears the event and compares the index with its own, so one lights up
 * as another goes dark.
 */
#include "heroes/teams/TeamBtn.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/HeroEvents.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {

REGISTER_CLASS(TeamBtn);

void TeamBtn::Bind(Binder& layout) {
    layout.Field(".", imgBg);
    layout.Field("imgLock", imgLock);
    layout.Field("txtName", txtName);
    layout.Value("spSelected", spSelected);
    layout.Value("spUnSelected", spUnSelected);
    layout.Value("spLock", spLock);
    layout.Click(".", this, &TeamBtn::onBtnClick);
}

void TeamBtn::WhenEnabled() {
    GlobalEvent::AddEvent(EMUpdateTeam::switchBattleTeam, {this, &TeamBtn::updateIsSelected});
}

void TeamBtn::WhenDisabled() {
    GlobalEvent::RemoveEvent(EMUpdateTeam::switchBattleTeam, {this, &TeamBtn::updateIsSelected});
}

void TeamBtn::updateBtn(int idx, bool selected, bool unlocked, std::string unlockCondition) {
    index = idx;
    isSelected = selected;
    isUnlock = unlocked;
    condition = std::move(unlockCondition);
    imgLock->SetActive(!isUnlock);
    txtName->SetActive(isUnlock);
    // Indices count from 0 and captions from 1, so index 0 reads "1".
    txtName->SetText(std::to_string(index + 1));
    ShowBackground();
}

void TeamBtn::updateIsSelected(const ObjectArray& args) {
    isSelected = args.Get<int>(0) == index;
    ShowBackground();
}

void TeamBtn::ShowBackground() {
    // The lock is tested first, so a locked tab keeps its lock picture even if it is selected.
    imgBg->SetPicture(!isUnlock ? spLock : isSelected ? spSelected : spUnSelected);
}

void TeamBtn::onBtnClick() {
    // The team already on show needs no second switch, which would rebuild the list and scroll it
    // back.
    if (isSelected)
        return;
    if (isUnlock)
        GlobalEvent::DispatchEvent(EMUpdateTeam::switchBattleTeam, {index});
    else
        GameTopTip::Tips(BdUnlockMgr::Instance().getUnlockDescStr(condition));
}

} // namespace kestrun
