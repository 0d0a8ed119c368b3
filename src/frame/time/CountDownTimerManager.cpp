/*
 * Keeps cool-downs in two layers: a map of saved records, and a cache of live objects built from
 * them on first request. Live objects copy their values and write changes back through the setters
 * here, each of which rewrites the whole map to the save. Writing a record directly leaves a
 * cached object as it was, so starting, clearing and refreshing also drop the cached ones. `Init`
 * or `parse` has to fill the records before a lookup can find saved ones.
 */
#include "frame/time/CountDownTimerManager.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeHelper.h"

namespace kestrun {
namespace {

constexpr std::string_view timersKey = "CountDownTimers";

} // namespace

void CountDownTimerManager::Init() {
    countDownList.clear();
    if (!SaveMgr::Read(timersKey, [this](const std::string& text) { parse(text); }))
        countDownTimerMap.Clear();
}

void CountDownTimerManager::parse(std::string_view str) {
    using Saved = DictionaryToJsonTools<std::string, CountDownTimerBean>;
    countDownTimerMap = (str.empty() ? Saved() : FromJsonText<Saved>(str)).ToDictionary();
}

std::shared_ptr<CountDown> CountDownTimerManager::GetCountDownTimer(const std::string& name) {
    if (const auto cached = countDownList.find(name); cached != countDownList.end())
        return cached->second;
    const CountDownTimerBean* record = getCountDownById(name);
    // A cleared cool-down still has a record, with both values `unset`, so finding a record is not
    // enough.
    if (!record || record->StartTime == unset || record->CoolDownTime == unset)
        return nullptr;
    // A start in the future, as after the device's clock was set back, would give a negative
    // elapsed time, so it is pulled to now. `record` is read again below and has to see this
    // write, which goes to the same entry.
    if (const std::int64_t now = GameTimeHelper::GetTimeStamp(); record->StartTime > now)
        SetCountDownStartTime(name, now);
    return countDownList[name] = std::make_shared<CountDown>(name, record->StartTime, record->CoolDownTime);
}

void CountDownTimerManager::AddCountDownTimer(const std::string& name, int coolDownTime) {
    // Without this the next lookup would return the old object with its old start and length.
    // Whoever still holds that object keeps it alive, and its changes still go to the record of
    // this name.
    countDownList.erase(name);
    SetCountDownTime(name, GameTimeHelper::GetTimeStamp(), coolDownTime);
}

void CountDownTimerManager::ClearCountDownTimer(const std::string& name) {
    SetCountDownTime(name, unset, unset);
    countDownList.erase(name);
}

void CountDownTimerManager::PlayEndDownTimer(const std::string& name) {
    if (const auto cached = countDownList.find(name); cached != countDownList.end())
        cached->second->PlayEnd();
}

void CountDownTimerManager::ResetCountDownTimer(const std::string& name, bool clearTime) {
    if (const auto cached = countDownList.find(name); cached != countDownList.end())
        cached->second->RestarCurrentTime(clearTime);
}

void CountDownTimerManager::SetCountDownTime(const std::string& id, std::int64_t startime, int coolDownTime) {
    countDownTimerMap[id] = {id, startime, coolDownTime};
    save();
}

void CountDownTimerManager::SetCountDownStartTime(const std::string& id, std::int64_t startime) {
    SetCountDownTime(id, startime, GetCountDownCoolDown(id));
}

void CountDownTimerManager::SetCountDownCoolDownTime(const std::string& id, int coolDownTime) {
    // If there is no record yet, the start stays `unset`, so `GetCountDownTimer` goes on returning
    // null until a start is set.
    SetCountDownTime(id, GetCountDownStartTime(id, unset), coolDownTime);
}

int CountDownTimerManager::GetCountDownCoolDown(const std::string& id) const {
    const CountDownTimerBean* record = getCountDownById(id);
    return record ? record->CoolDownTime : unset;
}

std::int64_t CountDownTimerManager::GetCountDownStartTime(const std::string& id, std::int64_t DefaultValue) const {
    const CountDownTimerBean* record = getCountDownById(id);
    return record ? record->StartTime : DefaultValue;
}

void CountDownTimerManager::RefreshCountDownTimerDatas(const std::vector<CountDownTimerBean>& beans) {
    countDownList.clear();
    countDownTimerMap.Clear();
    // When two beans share an id, the later one wins.
    for (const CountDownTimerBean& bean : beans)
        countDownTimerMap[bean.id] = bean;
    save();
}

void CountDownTimerManager::save() const {
    SaveMgr::SetMap(timersKey, countDownTimerMap);
    Log::Info("jsonStr: {}", SaveMgr::GetString(timersKey));
}

} // namespace kestrun
