/*
 * Lets the player fill a mission's places with heroes, and starts it once every place is taken.
 * `SetInfo` makes the slots and sorts the hero list; a tap on a card then chooses or releases a
 * hero, and each change redraws the cards, slots, time, success and rewards from the current
 * party. The slots and `m_SelectHeroInfos` record the same choice, one by place and the other by
 * order, so `Choose` and `Release` must change both together.
 */
#include "progression/missions/windows/SuddenTaskPrepareWindow.h"

#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/GameCommon.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/cells/HeroInfoItem.h"
#include "heroes/cells/SuddenTeamListItem.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "items/cells/AmountItems.h"
#include "progression/missions/SuddenTaskBean.h"
#include "tables/keys/materials.h"
#include "ui/tips/GameTopTip.h"
#include "ui/widgets/DynamicInfinityListRenderer.h"

#include <tuple>

namespace kestrun {
namespace {

constexpr int expiredText = 861;
constexpr int busyText = 863;
constexpr int partyFullText = 864;
constexpr int qualityTooLowText = 1120;
constexpr int partyShortText = 1121;

/// Lower for a hero who does a mission of this type more good.
auto RankFor(const HeroInfo& hero, std::string_view taskType) {
    const HeroConfigInfo& config = hero.Config();
    const bool suits = config.feature == taskType;
    // Tuples compare from left to right: heroes whose feature matches come first, the higher award
    // value leading among them, then higher quality and higher level, with `heroId` settling ties.
    // Award values of 3 and 1 become -3 and -1, so the 3 sorts first.
    return std::tuple(!suits, suits ? -config.Grade().awardValue : 0, -hero.quality, -hero.level, hero.heroId);
}

} // namespace

REGISTER_CLASS(SuddenTaskPrepareWindow);

bool SuddenTaskPrepareWindow::CheckStillOffered(std::string_view taskId) {
    const bool over = SuddenTaskMgr::Instance().TaskIsEnd(taskId);
    if (over)
        GameTopTip::Tips(LanguageMgr::GetValue(expiredText));
    return !over;
}

void SuddenTaskPrepareWindow::Bind(Binder& layout) {
    layout.Field("slot", slotCell);
    layout.Field("reward", rewardCell);
    layout.Field("dlRender", m_DlRender);
    layout.Field("success/value", m_SuccessText);
    layout.Field("time/value", m_NeedTimeText);
    layout.Click("start", this, &SuddenTaskPrepareWindow::OnClick);
}

void SuddenTaskPrepareWindow::SetInfo(const SuddenTaskMgr::SuddenDataBean& mission) {
    taskId = mission.taskId;
    const SuddenTaskBean bean(taskId);
    m_SelectHeroInfos.clear();
    slots.clear();
    for (int index = 0; index < bean.maxHero; ++index)
        slots.push_back({bean.TargetQualitys.at(index), nullptr});
    // Sets the data provider that `RefreshSelectHeroLists` then refreshes, so it goes first.
    RefreshItem(bean.taskType);
    RefreshSelectHeroLists();
}

void SuddenTaskPrepareWindow::RefreshItem(const std::string& taskType) {
    // A reference, so the sort below reorders the list that `heroInfos` hands out and not a copy.
    HeroList& heroes = HeroDataMgr::Instance().heroInfos();
    std::ranges::stable_sort(heroes, {}, [&taskType](const SharedHero& hero) { return RankFor(*hero, taskType); });
    m_DlRender->ScrollToStart();
    // `taskType` is captured by value, as cards are also drawn later, when the bean that `SetInfo`
    // read it from is gone.
    m_DlRender->SetDataProvider<HeroSuddenItem>(heroes, [this, taskType](HeroSuddenItem& card, const SharedHero& hero) {
        card.SetInfo(hero);
        card.SetSuccessText(taskType);
        card.SetSelect(InSelect(hero));
        card.ClickCall = {this, &SuddenTaskPrepareWindow::ClickItem};
    });
}

void SuddenTaskPrepareWindow::RefreshSelectHeroLists() {
    m_DlRender->RefreshDataProvider();
    FillCells(slotCell, slots, [this](SuddenTeamListItem& cell, const Slot& slot) {
        cell.updataHeroItem(slot.hero ? slot.hero->id : "", slot.lowestQuality);
        // An empty slot passes a null hero, which is never among the chosen, so `Release` does
        // nothing.
        cell.ClickCall = {this, [this, hero = slot.hero](SuddenTeamListItem&) { Release(hero); }};
    });

    // A fresh bean each time, so that `Shorten` cuts the full time and not one already cut for the
    // party before.
    SuddenTaskBean bean(taskId);
    const TaskAddtion bonuses = SuddenTaskMgr::GetTaskAddtion(bean.key, ConfigsOfGroup(Party()));
    bean.Shorten(bonuses);
    m_NeedTimeText->SetText(bean.GetNeedTimeStr());
    m_SuccessText->SetText(fmt::format("{}%", static_cast<int>(bonuses.Success * 100)));
    FillCells(rewardCell, bean.Rewards, [&bonuses](CostItem& cell, const MaterialNumModel& reward) {
        cell.SetInfo(NameOf(reward.Key), fmt::format(" {}", static_cast<int>(bonuses.Raise(reward))));
    });
}

void SuddenTaskPrepareWindow::ClickItem(HeroInfoItem& card) {
    if (InSelect(card.Data()))
        Release(card.Data());
    else
        Choose(card.Data());
}

void SuddenTaskPrepareWindow::Choose(const SharedHero& hero) {
    if (hero->GetInUseTaskOrPatrol()) {
        GameTopTip::Tips(LanguageMgr::GetValue(busyText) + hero->GetUseString());
        return;
    }
    auto empty = slots | std::views::filter([](const Slot& slot) { return !slot.hero; });
    if (empty.empty()) {
        GameTopTip::Tips(LanguageMgr::GetValue(partyFullText));
        return;
    }
    // Takes the first empty slot that the hero's quality reaches: with slots of 3 and 4 empty, a
    // hero of 4 goes into the 3.
    const auto fitting =
        std::ranges::find_if(empty, [&hero](const Slot& slot) { return slot.lowestQuality <= hero->quality; });
    if (fitting == empty.end()) {
        const int needed = empty.back().lowestQuality;
        const std::string name = GameCommon::GetQualityColorString(needed, GameCommon::GetQualityStr(needed));
        GameTopTip::Tips(LanguageMgr::Format(qualityTooLowText, name));
        return;
    }
    fitting->hero = hero;
    m_SelectHeroInfos.push_back(hero);
    RefreshSelectHeroLists();
}

void SuddenTaskPrepareWindow::Release(SharedHero hero) {
    if (!std::erase(m_SelectHeroInfos, hero))
        return;
    // A chosen hero always sits in a slot, so the search finds one.
    std::ranges::find(slots, hero, &Slot::hero)->hero = nullptr;
    RefreshSelectHeroLists();
}

bool SuddenTaskPrepareWindow::InSelect(const SharedHero& hero) const {
    return std::ranges::count(m_SelectHeroInfos, hero) > 0;
}

void SuddenTaskPrepareWindow::OnClick() {
    if (m_SelectHeroInfos.size() < slots.size()) {
        GameTopTip::Tips(LanguageMgr::GetValue(partyShortText));
        return;
    }
    if (!CheckStillOffered(taskId))
        return;
    SuddenTaskMgr::Instance().StartTask(taskId, Party());
    // Must come before closing, as `OnClose` clears the callback.
    ClickCall();
    OnClickClose();
}

std::string SuddenTaskPrepareWindow::Party() const {
    std::vector<std::string> ids;
    for (const SharedHero& hero : m_SelectHeroInfos)
        ids.push_back(hero->id);
    return Join(ids, ",");
}

} // namespace kestrun
