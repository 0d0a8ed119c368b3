/*
 * Holds the recruit queue and the draw counters in memory and writes the whole list or map to the
 * save after a change, while the choose progress is read from and written to the save directly. A
 * queue entry carries no time: its wait lives in `CountDownTimerManager` under the entry's
 * `queueName`, so the two have to keep the same name. `Init` replaces both collections with the
 * saved ones and therefore has to come before any change to them.
 */
#include "heroes/recruit/RecruitMgr.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/CountDownTimerManager.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "shop/videos/AdConfigBean.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/cardPool.h"
#include "tables/keys/recruit.h"

namespace kestrun {

REGISTER_CLASS(RecruitMgr);

namespace {

constexpr std::string_view queueKey = "recruitQueueLists";
constexpr std::string_view countersKey = "recruitDatas";
constexpr std::string_view chooseProgressKey = "RecruitChooseProgress";
constexpr std::string_view lastResetKey = "GameRecruitTimerRefreshDaily";

constexpr int purpleBoxNeed = 25;
constexpr int orangeBoxNeed = 50;

/// Sets every pool's counter back to 0 when the day changes.
class RecruitDayRefreshUpdate final : public ITimeUpdateAble {
public:
    void OnTrack() override {
        // Ticks on a day already taken stop here, so the counters are cleared once for a new day
        // and not on each tick.
        if (!GameTimeHelper::TakeNewDay(lastResetKey))
            return;
        // Goes by the table and not by the counters, so a pool that had no counter gets one at 0.
        for (const auto& pool : Tables::cardPool().Rows())
            RecruitMgr::Instance().SetRecruitNum(pool.Name(), 0);
    }
};

/// Its fixed part adds places to the queue, and its rate shortens the wait.
vipEftAddition::AddBean QueuePrivilege() {
    return VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::ZhaoMuShuLiang);
}

AdConfigBean VideoSlot() {
    return AdConfigBean(AdIdClass::AdFinishedRecruit);
}

} // namespace

void RecruitMgr::InitMgr() {
    GameTimeMgr::Instance().AddMinUpdater(std::make_shared<RecruitDayRefreshUpdate>());
}

void RecruitMgr::Init() {
    queue = SaveMgr::GetList<RecruitQueueData>(queueKey);
    counters = SaveMgr::GetMap<std::string, RecruitBean>(countersKey);
}

bool RecruitMgr::AddRecruitQueue(const std::string& recruitid, int coolDownTime) {
    const auto privilege = QueuePrivilege();
    Log::Info("RecuritNum{}", privilege.addFixed);
    // Tested before anything is created, so a refusal leaves neither an entry nor a count-down
    // behind.
    if (IsQueueFull(recruitid))
        return false;
    const std::string queueName = GetNextRecruitQueueName();
    // The cast drops the fraction of the cut, never of the wait: a rate of 0.25 on a time of 3601
    // gives 900.25, so 900 is cut and 2701 remain.
    const int cut = static_cast<int>(privilege.addRate * static_cast<float>(coolDownTime));
    CountDownTimerManager::Instance().AddCountDownTimer(queueName, coolDownTime - cut);
    queue.push_back({queueName, recruitid});
    SaveQueue();
    return true;
}

// Reads the places from the `rct01` row, whereas `AddRecruitQueue` uses the row of the kind it is
// given. The two agree for the hub's panel, which queues `rct01`.
bool RecruitMgr::IsRecruitQueueMax() const {
    return IsQueueFull(NameOf(recruitKey::rct01));
}

bool RecruitMgr::IsQueueFull(std::string_view recruitid) const {
    const auto places = static_cast<float>(Tables::recruit().Int(recruitid, recruitType::queueing));
    // With 2 places in the table and 1 from the privilege, the third entry still goes in and a
    // fourth is refused, as 3 <= 3.
    return QueuePrivilege().addFixed + places <= static_cast<float>(queue.size());
}

// Finds the lowest number not in use: beside `RecruitQueue0` and `RecruitQueue2` the next is
// `RecruitQueue1`. Two entries with one name would share a count-down, so the name has to be free.
std::string RecruitMgr::GetNextRecruitQueueName() const {
    for (int number = 0;; ++number) {
        std::string queueName = "RecruitQueue" + std::to_string(number);
        if (std::ranges::find(queue, queueName, &RecruitQueueData::queueName) == queue.end())
            return queueName;
    }
}

void RecruitMgr::RemoveRecruitQueue(std::string_view queuename) {
    const auto last = std::ranges::find(queue.rbegin(), queue.rend(), queuename, &RecruitQueueData::queueName);
    // `base` of a reverse iterator points one past the element found, hence `prev`. An unknown
    // name leaves the queue as it is.
    if (last != queue.rend())
        queue.erase(std::prev(last.base()));
    SaveQueue();
}

void RecruitMgr::DoEndRecuriteQueue(const std::string& queuename) {
    // Without a count-down of this name nothing happens.
    if (const auto wait = CountDownTimerManager::Instance().GetCountDownTimer(queuename))
        wait->PlayEnd();
}

bool RecruitMgr::RecuriteQueueComplete(const std::string& queuename) const {
    const auto wait = CountDownTimerManager::Instance().GetCountDownTimer(queuename);
    // An entry whose count-down is not found counts as still waiting, not as complete.
    return wait && wait->IsTimeUp();
}

void RecruitMgr::RefreshQueueDatas(std::vector<RecruitQueueData> recruitQueueDatas) {
    queue = std::move(recruitQueueDatas);
    SaveQueue();
}

int RecruitMgr::GetRecruitNum(const std::string& id) const {
    const RecruitBean* counter = getGoodsById(id);
    return counter ? counter->recruitnum : 0;
}

void RecruitMgr::SetRecruitNum(const std::string& id, int recruitnum) {
    counters[id] = {id, recruitnum};
    SaveCounters();
}

void RecruitMgr::RefreshDatas(const std::vector<RecruitBean>& recruitBeans) {
    counters.Clear();
    // If an id comes twice, the later counter wins.
    for (const RecruitBean& counter : recruitBeans)
        counters[counter.recruitid] = counter;
    SaveCounters();
}

int RecruitMgr::GetChooseProgress() const {
    return SaveMgr::GetInt(chooseProgressKey);
}

void RecruitMgr::AddChooseProgress(int addnum) {
    SaveMgr::SetInt(chooseProgressKey, GetChooseProgress() + addnum);
}

void RecruitMgr::DelChooseProgress(int delnum) {
    AddChooseProgress(-delnum);
}

int RecruitMgr::GetChooseNeed(RecruitChooseBoxType boxType) {
    // Zi needs 25 and Cheng 50; None falls through to 0.
    if (boxType == RecruitChooseBoxType::Zi)
        return purpleBoxNeed;
    return boxType == RecruitChooseBoxType::Cheng ? orangeBoxNeed : 0;
}

int RecruitMgr::getAdRecruitTime() const {
    return VideoSlot().GetLeftTime();
}

void RecruitMgr::addAdRecruitTime(int time) {
    VideoSlot().AddTimes(time);
}

void RecruitMgr::SaveQueue() const {
    SaveMgr::SetList(queueKey, queue);
}

void RecruitMgr::SaveCounters() const {
    SaveMgr::SetMap(countersKey, counters);
}

} // namespace kestrun
