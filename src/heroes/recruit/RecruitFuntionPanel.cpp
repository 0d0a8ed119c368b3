/*
 * Runs the queue of timed recruits of a single kind. Materials and videos are two ways into the
 * same `Enqueue`; a tap on an entry then leads to `Collect` if its wait is over and to
 * `OfferToFinish` if not. Whatever changes the queue ends in `Refresh`, which redraws from
 * `RecruitMgr`, so the panel keeps no queue of its own that could fall behind.
 */
#include "heroes/recruit/RecruitFuntionPanel.h"

#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "heroes/HeroReports.h"
#include "heroes/cells/HeroAnimItem.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "heroes/recruit/RecruitBean.h"
#include "heroes/recruit/RecruitQueueItem.h"
#include "heroes/recruit/Recruiting.h"
#include "heroes/recruit/windows/CardPoolWeightTipsWindow.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "items/cells/AmountItems.h"
#include "progression/reddots/RedDotMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "shop/videos/ADMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "shop/videos/VedioConfirmWindow.h"
#include "tables/keys/Language.h"
#include "tables/keys/materials.h"
#include "tables/keys/recruit.h"
#include "tables/keys/redDotConfig.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {

REGISTER_CLASS(RecruitFuntionPanel);

namespace {

constexpr recruitKey queueKind = recruitKey::rct01;
constexpr int lowestQualityAtGate = 2;
constexpr int highestQualityAtGate = 3;

constexpr int videosLeftText = 213;
constexpr int finishTitleText = 472;
constexpr int finishTipText = 473;
constexpr int noVideosLeftText = 855;
constexpr int queueFullText = 856;

// Gives false, with nothing added, if the queue is full. The time passed on is the full one;
// `AddRecruitQueue` takes the privilege's cut off it.
bool Enqueue() {
    return RecruitMgr::Instance().AddRecruitQueue(std::string(NameOf(queueKind)),
                                                  RecruitBean(queueKind).GetRecruitTime());
}

void TellQueueIsFull() {
    GameTopTip::Tips(LanguageMgr::GetValue(queueFullText));
}

} // namespace

void RecruitFuntionPanel::Bind(Binder& layout) {
    layout.Field("costItem", costItem);
    layout.Field("m_TimeText", m_TimeText);
    layout.Field("entry", queueItem);
    layout.Field("emptyNote", emptyNote);
    layout.Fields("figure", m_HeroAnimItems);
    layout.Field("Recruit_Red", Recruit_Red);
    layout.Click("buy", this, &RecruitFuntionPanel::OnMatRecruitClick);
    layout.Click("watch", this, &RecruitFuntionPanel::OnAdRecruitClick);
    layout.Click("odds", this, [] { CardPoolWeightTipsWindow::OpenFor(RecruitBean(queueKind).rdmPool); });
}

void RecruitFuntionPanel::WhenCreated() {
    const HeroConfigInfoMgr& configs = HeroConfigInfoMgr::Instance();
    std::vector<std::string> figures;
    for (const std::string& kind : configs.HeroIds()) {
        // The first config stands for the hero, so an id with an empty config list would break
        // `front`. Qualities 2 and 3 pass the test below, both ends included.
        const HeroConfigInfo& hero = configs.getHeroConfigInfosByHeroId(kind)->front();
        if (hero.quality >= lowestQualityAtGate && hero.quality <= highestQualityAtGate)
            figures.push_back(hero.uiUrl);
    }
    // The layout fixes the number of widgets. With 5 widgets and 3 figures the last 2 are hidden;
    // with 3 widgets and 5 figures the last 2 figures are left out.
    for (std::size_t i = 0; i < m_HeroAnimItems.size(); ++i) {
        m_HeroAnimItems[i]->SetActive(i < figures.size());
        if (i < figures.size())
            m_HeroAnimItems[i]->SetInfo(figures[i]);
    }
}

void RecruitFuntionPanel::OnFocus() {
    Refresh();
}

void RecruitFuntionPanel::Refresh() {
    const RecruitMgr& recruits = RecruitMgr::Instance();
    FillCells(costItem, RecruitBean(queueKind).expendMats(), [](CostItem& cell, const MaterialNumModel& price) {
        cell.updateItem(NameOf(price.Key), price.TotalNum());
    });
    // Each cell gets its callback along with its entry and passes itself back on a tap, which is
    // how `ClickItemCall` learns which entry was meant.
    FillCells(queueItem, recruits.RecruitQueueLists(), [this](RecruitQueueItem& cell, const auto& entry) {
        cell.SetInfo(entry);
        cell.ClickCall = {this, &RecruitFuntionPanel::ClickItemCall};
    });
    emptyNote->SetActive(recruits.RecruitQueueLists().empty());
    m_TimeText->SetText(
        LanguageMgr::Format(videosLeftText, fmt::format("<color=#ffffffff>{}</color>", recruits.getAdRecruitTime())));

    RedDotMgr& dots = RedDotMgr::Instance();
    // The recount comes before the dot is read on the next line; the other way round, the sign
    // would show the state from before the change.
    dots.UpdateRedPoint(redDotConfigKey::Root_Refuge_Recruit);
    Recruit_Red->SetActive(dots.GetRedDotData(redDotConfigKey::Root_Refuge_Recruit)->IsLit(RedDotEntry::canRecruit));
}

void RecruitFuntionPanel::OnMatRecruitClick() {
    // Asked before the price, so a player with a full queue hears about the queue and not about
    // missing materials.
    if (RecruitMgr::Instance().IsRecruitQueueMax())
        return TellQueueIsFull();
    const std::vector<MaterialNumModel> prices = RecruitBean(queueKind).expendMats();
    const auto isHeld = [](const MaterialNumModel& price) {
        return MaterialsMgr::EnoughNum(price.Key, price.TotalNum(), true);
    };
    // The order matters. `all_of` stops at the first price that is short, and `Enqueue` runs only
    // once all are held. Materials are taken last, so if the second of two prices is short, or the
    // queue refuses, the first has not been spent.
    if (!std::ranges::all_of(prices, isHeld) || !Enqueue())
        return;
    for (const MaterialNumModel& price : prices)
        MaterialsMgr::DelNum(price.Key, price.TotalNum());
    Refresh();
}

void RecruitFuntionPanel::OnAdRecruitClick() {
    if (RecruitMgr::Instance().getAdRecruitTime() <= 0)
        return GameTopTip::Tips(LanguageMgr::GetValue(noVideosLeftText));
    // Asked before the video starts, so that nobody watches one for a place that is not there.
    if (RecruitMgr::Instance().IsRecruitQueueMax())
        return TellQueueIsFull();
    ADMgr::Instance().ShowForReward(AdConfigBean(AdIdClass::AdRecruit).Key(),
                                    {this, &RecruitFuntionPanel::OnRecruitVideoWatched});
}

void RecruitFuntionPanel::OnRecruitVideoWatched() {
    // The queue is asked again, since the check in `OnAdRecruitClick` was made before the video
    // played. The video is counted only when the entry has gone in.
    if (Enqueue())
        RecruitMgr::Instance().addAdRecruitTime(1);
    else
        TellQueueIsFull();
    Refresh();
}

void RecruitFuntionPanel::ClickItemCall(RecruitQueueItem& cell) {
    if (RecruitMgr::Instance().RecuriteQueueComplete(cell.Data().queueName))
        Collect(cell.Data());
    else
        OfferToFinish(cell.Data().queueName);
}

void RecruitFuntionPanel::OfferToFinish(const std::string& queueName) {
    const AdConfigBean slot(AdIdClass::AdFinishedRecruit);
    const MaterialNumModel cost = slot.GetMatCost();
    // The name is captured by value: the callback runs after this method has returned, when the
    // cell that lent the reference may show another entry. Both the video and the payment end in
    // this same callback.
    const Callback<> finish{this, [this, queueName] { Finish(queueName); }};
    const auto window = UIManager::OpenUIWindow<VedioConfirmWindow>();
    window->SetInfo(LanguageMgr::GetValue(finishTitleText), LanguageMgr::GetValue(finishTipText));
    window->UpdateCostMat(cost);
    window->ClickCall = {this, [finish, key = slot.Key()] { ADMgr::Instance().ShowForReward(key, finish); }};
    // Pays first and finishes only on success, so a player who is short keeps the wait as it was.
    window->MatClickCall = {this, [finish, cost] {
                                if (PayForRecruit(cost))
                                    finish();
                            }};
}

void RecruitFuntionPanel::Finish(const std::string& queueName) {
    RecruitMgr::Instance().DoEndRecuriteQueue(queueName);
    Refresh();
}

// The entry is taken by value because the caller passes the cell's own data, which a refresh would
// overwrite, and its name is still needed after the rewards have been shown.
void RecruitFuntionPanel::Collect(RecruitMgr::RecruitQueueData entry) {
    const RecruitBean kind(ParseKey<recruitKey>(entry.recruitid));
    for (const HeroConfigInfo* hero : RecruitHeroes(kind.rdmPool, 1)) {
        RewardMgr::ShowObtainRewards(*hero);
        ReportHeroGained(*hero, LanguageMgr::GetValue(hero->heroName, LanguageType::ChineseSimplified), "避难所招募");
        TaskMgr::Instance().triggerTask(TaskIdStaticStr::Recuit, {hero->heroId, std::to_string(hero->quality), 1});
    }
    // Frees both the place and the name; `GetNextRecruitQueueName` may give that name to the next
    // entry.
    RecruitMgr::Instance().RemoveRecruitQueue(entry.queueName);
    Refresh();
}

} // namespace kestrun
