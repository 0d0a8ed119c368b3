/*
 * Runs the idle patrol on the main page with two independent timers. One ticks the countdown and
 * collects the income each time a period is full; the other alternates between a fight and a walk,
 * each step scheduling the next. `Begin` starts both and listens for patrol changes, which redraw
 * the heroes and restart the scene at a fight. `WhenDisabled` stops the timers and the listening,
 * so `Begin` has to be called again at the next display.
 */
#include "ui/mainpage/PatrolView.h"

#include "engine/app/Random.h"
#include "engine/base/Strings.h"
#include "engine/ui/Slider.h"
#include "frame/events/EMCommonEvent.h"
#include "frame/events/GlobalEvent.h"
#include "frame/startup/GameInit.h"
#include "frame/time/DelayCB.h"
#include "heroes/config/HeroConfigInfo.h"
#include "progression/HeroGroup.h"
#include "progression/LevelMgr.h"
#include "progression/chapters/ChapterLooks.h"
#include "progression/patrol/PatrolAniScript.h"
#include "progression/patrol/PatrolMgr.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/map.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MoveBgNodeScript.h"

namespace kestrun {
namespace {

constexpr const char* rewardWindow = "PatrolRewardWindow";
constexpr float tickSeconds = 0.05f;
/// Between a fight and the walk, and back.
constexpr float restSeconds = 0.2f;

float PeriodSeconds() {
    return Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::refresh);
}

} // namespace

REGISTER_CLASS(PatrolView);

void PatrolView::Bind(Binder& layout) {
    layout.Field("patrolBox", patrolBox);
    layout.Field("countdown", countdown);
    layout.Field("noTeamNote", noTeamNote);
    layout.Field("road", moveBgScript);
    layout.Fields("patrolSlot", patrolAniObjs);
    layout.Click("patrolBox", this, &PatrolView::onPatrolRewardClick);
}

void PatrolView::Begin() {
    updatePatrolData();
    // On the first display after start-up nothing is collected, so that `updatePatrol` can still
    // see a full patrol and offer it in the reward window. The flag is cleared only after
    // `updatePatrolData` has read it; from then on the window is not offered again.
    if (!GameInit::Instance().isOpen)
        autoCollect();
    GameInit::Instance().isOpen = false;
    delayCall();
    GlobalEvent::AddEvent(EMCommonEvent::UpdatePatrol, {this, &PatrolView::updatePatrolData});
}

void PatrolView::WhenDisabled() {
    DelayCB::DestroyTimer(std::exchange(countdownTimer, {}));
    DelayCB::DestroyTimer(std::exchange(bgAniTimer, {}));
    for (const Ref<PatrolAniScript>& slot : patrolAniObjs)
        slot->SetActive(false);
    moveBgScript->reset();
    GlobalEvent::RemoveEvent(EMCommonEvent::UpdatePatrol);
}

void PatrolView::ShowRoad(std::string_view picture) {
    moveBgScript->updateBg(picture);
}

void PatrolView::updatePatrol() {
    PatrolMgr& patrol = PatrolMgr::Instance();
    // This runs twice in the first frame, and an offer may have covered the first window by then.
    if (GameInit::Instance().isOpen && patrol.SecondsSinceCollection() >= patrol.getPatrolMaxTime() &&
        !UIManager::GetUI(rewardWindow))
        UIManager::OpenUIWindow(rewardWindow);
    patrol.triggerSuddenTask();
}

void PatrolView::updatePatrolData() {
    updatePatrol();
    updatePatrolAni(true);
}

void PatrolView::autoCollect() {
    if (UIManager::GetUI(rewardWindow))
        UIManager::CloseUIWindow(rewardWindow);
    PatrolMgr& patrol = PatrolMgr::Instance();
    // The countdown starts at zero on each display, while this measures from the last collection.
    // `Begin` can thus collect at once for time that passed elsewhere, and a tick that comes too
    // early collects nothing.
    if (static_cast<float>(patrol.SecondsSinceCollection()) < PeriodSeconds())
        return;
    patrol.collectPatrolResources(PatrolCollectType::normal, {}, true, false);
    updatePatrol();
}

void PatrolView::onPatrolRewardClick() {
    PatrolMgr& patrol = PatrolMgr::Instance();
    if (!patrol.HasTeam())
        return;
    // One material that has not reached a whole unit holds back the entire collection: with
    // amounts of 5 and 0, the click does nothing.
    for (const auto& [material, amount] : patrol.getPatrolResources(PatrolCollectType::normal)) {
        if (amount < 1)
            return;
    }
    patrol.collectPatrolResources(PatrolCollectType::normal, patrolBox, false, true);
    delayCall();
}

void PatrolView::delayCall() {
    // Two timers would both add to `progress` and make the countdown run twice as fast, so the old
    // one goes first.
    DelayCB::DestroyTimer(countdownTimer);
    progress = 0;
    countdown->SetValue(0);
    countdownTimer = DelayCB::CallBackOfIntervalTimer(tickSeconds, {this, &PatrolView::CountDown});
}

void PatrolView::CountDown() {
    // The nominal tick is added, not the time measured. A period of 60 seconds takes about 1200
    // ticks.
    progress += tickSeconds;
    if (progress >= PeriodSeconds()) {
        progress = 0;
        autoCollect();
    }
    countdown->SetValue(progress / PeriodSeconds());
}

// Sets up a fight: heroes fill the slots from the front, slots without a hero are hidden, and each
// hero gets a random monster of the selected chapter. `isLoadRole` is false when the scene returns
// from a walk, since the heroes are then already loaded.
void PatrolView::updatePatrolAni(bool isLoadRole) {
    const HeroConfigs heroes = ConfigsOfGroup(PatrolMgr::Instance().patrolHeroIds);
    const std::vector<std::string> monsters =
        Split(ChapterLooks::OfMap(LevelMgr::Instance().GetSelectChapter(), mapType::chapterMonster), ',');
    noTeamNote->SetActive(heroes.empty());
    float attackSeconds = 0;
    for (std::size_t seat = 0; seat < patrolAniObjs.size(); ++seat) {
        PatrolAniScript& slot = *patrolAniObjs[seat];
        slot.SetActive(seat < heroes.size());
        if (seat >= heroes.size())
            continue;
        if (isLoadRole)
            slot.loadRole(heroes[seat]->imgUrl2);
        slot.loadMonster(monsters[Random::Index(monsters.size())]);
        // The value of the last filled seat stands, and it decides when the walk begins.
        attackSeconds = slot.playPatrolAtkAni();
    }
    moveBgScript->reset();
    // A patrol change can arrive while a step is pending. Left alive, that step would start a
    // second cycle beside the new one. Without heroes nothing is scheduled, and the scene rests
    // until the next update.
    DelayCB::DestroyTimer(std::exchange(bgAniTimer, {}));
    if (!heroes.empty())
        bgAniTimer = DelayCB::DelayCallBack(attackSeconds + restSeconds, {this, &PatrolView::playMoveAni});
}

void PatrolView::playMoveAni() {
    const float walkSeconds = moveBgScript->playBgMove();
    for (const Ref<PatrolAniScript>& slot : patrolAniObjs) {
        if (slot->IsActive())
            slot->playPatrolMoveAni();
    }
    // The timer that led here has just fired, so its handle can be overwritten without destroying
    // it.
    bgAniTimer = DelayCB::DelayCallBack(walkSeconds + restSeconds, {this, [this] { updatePatrolAni(false); }});
}

} // namespace kestrun
