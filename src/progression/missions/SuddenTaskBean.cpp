/*
 * Joins a mission's table row to two countdowns, one for the offer and one for the run, which
 * CountDownTimerManager holds. The timer names are built from the mission's key alone, so separate
 * beans of one mission reach the same countdowns. Whether a run is complete depends on the board's
 * record in SuddenTaskMgr as well as on the timer.
 */
#include "progression/missions/SuddenTaskBean.h"

#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/time/CountDownTimerManager.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "progression/missions/TaskAddtion.h"
#include "tables/keys/suddenTask.h"

namespace kestrun {
namespace {

std::string OfferTimer(suddenTaskKey key) {
    return "suddenTaskEnd_" + NameOf(key);
}

std::string RunTimer(suddenTaskKey key) {
    return "suddenTaskComplete_" + NameOf(key);
}

} // namespace

SuddenTaskBean::SuddenTaskBean(suddenTaskKey key) : key(key) {
    const auto row = Tables::suddenTask().GetByKey(key);
    name = row.Int(suddenTaskType::name);
    des = row.Int(suddenTaskType::des);
    taskType = row.Text(suddenTaskType::taskType);
    taskHard = row.Text(suddenTaskType::taskHard);
    headImg = row.Text(suddenTaskType::headImg);
    maxHero = row.Int(suddenTaskType::maxHero);
    for (const std::string& quality : row.List(suddenTaskType::limitHero, ','))
        TargetQualitys.push_back(ParseInt(quality));
    ctnTime = row.Int(suddenTaskType::ctnTime);
    // Until Shorten is called, the run is taken to last the full time of the table.
    timeAfterAdd = time = row.Int(suddenTaskType::time);
    Rewards = ParseMaterialList(row.Text(suddenTaskType::award));
    losVal = row.Float(suddenTaskType::losVal);
}

SuddenTaskBean::SuddenTaskBean(std::string_view taskId) : SuddenTaskBean(ParseKey<suddenTaskKey>(taskId)) {}

std::string SuddenTaskBean::NameString() const {
    return LanguageMgr::GetValue(name);
}

std::string SuddenTaskBean::DesString() const {
    return LanguageMgr::GetValue(des);
}

std::string SuddenTaskBean::HardImgUrl() const {
    return "UIPrefabs/SuddenTaskMapWindow_P/hard_icon_" + taskHard;
}

std::string SuddenTaskBean::GetNeedTimeStr() const {
    return Common::GetTimeHHmmssFormatBySecond(timeAfterAdd);
}

void SuddenTaskBean::Shorten(const TaskAddtion& bonuses) {
    const auto whole = static_cast<float>(time);
    // A length of -1 would mark the countdown as cleared, and the mission would never end.
    timeAfterAdd = std::max(static_cast<int>(whole - bonuses.TimeDown * whole), 0);
}

std::vector<MaterialNumModel> SuddenTaskBean::RewardsWith(const TaskAddtion& bonuses, bool success) const {
    // On a failure with a losVal of 0.5, a raised amount of 25 pays 12, and a raised amount of 1
    // comes to 0 and is left out.
    const float factor = success ? 1 : losVal;
    std::vector<MaterialNumModel> paid;
    for (const MaterialNumModel& reward : Rewards)
        if (const int amount = static_cast<int>(factor * bonuses.Raise(reward)); amount > 0)
            paid.emplace_back(reward.Key, amount);
    return paid;
}

std::shared_ptr<CountDown> SuddenTaskBean::EndCountDown() const {
    return CountDownTimerManager::Instance().GetCountDownTimer(OfferTimer(key));
}

std::shared_ptr<CountDown> SuddenTaskBean::CompleteCountDown() const {
    return CountDownTimerManager::Instance().GetCountDownTimer(RunTimer(key));
}

bool SuddenTaskBean::IsEnd() const {
    const auto offer = EndCountDown();
    // An offer without a countdown does not count as over, so its mission stays on the board.
    return offer && offer->IsTimeUp();
}

bool SuddenTaskBean::IsComplete() const {
    const auto run = CompleteCountDown();
    const auto mission = SuddenTaskMgr::Instance().GetDataBean(NameOf(key));
    // The record must still be on the board and have left Normal, so a mission that was claimed
    // and removed is no longer complete and cannot be paid again.
    return run && run->IsTimeUp() && mission && mission->status != SuddenTaskMgr::TaskStatus::Normal;
}

void SuddenTaskBean::BeginEndCountDown() const {
    CountDownTimerManager::Instance().AddCountDownTimer(OfferTimer(key), ctnTime);
}

void SuddenTaskBean::BeginCompleteCountDown() const {
    CountDownTimerManager::Instance().AddCountDownTimer(RunTimer(key), timeAfterAdd);
}

void SuddenTaskBean::Clear() const {
    // Both are cleared whatever the status, so that a later draw of the same mission does not meet
    // an old countdown.
    CountDownTimerManager::Instance().ClearCountDownTimer(OfferTimer(key));
    CountDownTimerManager::Instance().ClearCountDownTimer(RunTimer(key));
}

} // namespace kestrun
