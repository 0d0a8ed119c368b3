/*
 * Drives the chests that give a hero of choice and the count-down of a box sold on certain week
 * days. The chests read the shared progress from `RecruitMgr` and keep none themselves. A claim
 * lowers it and then updates the red point `Root_Shop_Box`, the key under which `ShopRecruitCtrl`
 * listens in order to redraw the bar and the chests.
 */
#include "heroes/recruit/ShopRecruitCtrl.h"

#include "engine/app/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/events/GlobalEvent.h"
#include "frame/time/GameTimeHelper.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/recruit/windows/HeroChoooseWindow.h"
#include "items/RewardMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "tables/keys/recruit.h"
#include "tables/keys/redDotConfig.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {

REGISTER_CLASS(BoxProgressItem);
REGISTER_CLASS(ShopRecruitCtrl);

namespace {

constexpr int closesInText = 1060;
constexpr int progressShortText = 1153;

} // namespace

void BoxProgressItem::Bind(Binder& layout) {
    layout.Field("m_ProgressText", m_ProgressText);
    layout.Field("Red", Red);
    layout.Choice("BoxType", BoxType, {{"Zi", RecruitChooseBoxType::Zi}, {"Cheng", RecruitChooseBoxType::Cheng}});
    layout.Click(".", this, &BoxProgressItem::OnClick);
}

void BoxProgressItem::Refresh() {
    const int progress = RecruitMgr::Instance().GetChooseProgress();
    const int need = RecruitMgr::GetChooseNeed(BoxType);
    // The progress is not capped at the need: at 60 the Zi chest reads 60/25.
    m_ProgressText->SetText(fmt::format("{}/{}", progress, need));
    Red->SetActive(progress >= need);
}

void BoxProgressItem::OnClick() {
    // Only tests the progress. It is spent in `Claim`, when the window calls back, so opening the
    // window costs nothing.
    if (RecruitMgr::Instance().GetChooseProgress() < RecruitMgr::GetChooseNeed(BoxType))
        return GameTopTip::Tips(LanguageMgr::GetValue(progressShortText));
    const auto choice = UIManager::OpenUIWindow<HeroChoooseWindow>();
    choice->SetInfo(static_cast<int>(BoxType), false);
    choice->OkClick = {this, &BoxProgressItem::Claim};
}

// Spends from the progress that the chests share: at 60, claiming the Cheng chest leaves 10, and
// the Zi chest with its need of 25 is then out of reach too.
void BoxProgressItem::Claim(const HeroInfo& hero) {
    HeroDataMgr::Instance().addHero(hero.heroId, hero.quality, hero.level, hero.star);
    RecruitMgr::Instance().DelChooseProgress(RecruitMgr::GetChooseNeed(BoxType));
    RewardMgr::ShowObtainRewards(hero);
    // Comes after the progress has been lowered, so that the update goes by what is left.
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Shop_Box);
}

void ShopRecruitCtrl::Bind(Binder& layout) {
    layout.Field("SpBoxRoot", SpBoxRoot);
    layout.Field("LeftTimeText", LeftTimeText);
    layout.Field("Progress", Progress);
    layout.Fields("chest", boxProgressItems);
}

void ShopRecruitCtrl::WhenCreated() {
    GlobalEvent::AddEvent(redDotConfigKey::Root_Shop_Box, {this, &ShopRecruitCtrl::RefreshProgress});
    // The event tells of later changes only, so the first state is drawn here.
    RefreshProgress();
}

void ShopRecruitCtrl::WhenStarted() {
    const DayOfWeek today = GameTimeHelper::GetDateTime().GetDayOfWeek();
    bool isOpenToday = false;
    // One matching day is enough to open the box, but each entry overwrites `CloseDay`, so the
    // last one listed decides it. Saturday followed by Sunday opens the box on both days and
    // closes it on Monday; the closing day's eve therefore has to stand last in the table.
    for (const auto& entry : Tables::recruit().List(recruitKey::rct06, recruitType::openTime, ',')) {
        const auto day = static_cast<DayOfWeek>(ParseInt(entry));
        isOpenToday |= day == today;
        CloseDay = GameTimeHelper::GetNextDayOfWeek(day);
    }
    SpBoxRoot->SetActive(isOpenToday);
    RefreshTime();
}

void ShopRecruitCtrl::EachFrame() {
    // While the box is off sale its count-down is neither advanced nor written.
    if (!SpBoxRoot->IsActiveSelf())
        return;
    CheckTime += Time::Delta();
    if (CheckTime >= 1) {
        CheckTime -= 1;
        RefreshTime();
    }
}

void ShopRecruitCtrl::RefreshProgress() {
    // The bar is scaled to the dearer chest, so the Zi need of 25 stands at 25 / 50 = 0.5. Both
    // numbers are made floats because whole-number division would give 0 for everything below 50.
    const auto full = static_cast<float>(RecruitMgr::GetChooseNeed(RecruitChooseBoxType::Cheng));
    Progress->SetValue(static_cast<float>(RecruitMgr::Instance().GetChooseProgress()) / full);
    for (const Ref<BoxProgressItem>& chest : boxProgressItems)
        chest->Refresh();
}

void ShopRecruitCtrl::RefreshTime() {
    // The time left is worked out from the clock at each call and not counted down, so slow frames
    // add no error. `CheckTime` decides only when to write it.
    const TimeSpan left = GameTimeHelper::GetTimeSpan(GameTimeHelper::GetNextWeekDay(CloseDay));
    const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
    LeftTimeText->SetText(LanguageMgr::Format(closesInText, Common::GetTimeHHmmssFormatBySecond(seconds)));
}

} // namespace kestrun
