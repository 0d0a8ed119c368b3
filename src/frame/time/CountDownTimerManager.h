#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"
#include "frame/time/CountDown.h"

namespace kestrun {

/// The named cool-downs that survive a restart: stamina, recruitment queues and missions. Every change is saved.
class CountDownTimerManager final : public Singleton<CountDownTimerManager> {
public:
    static constexpr int unset = -1;

    struct CountDownTimerBean {
        std::string id;
        /// Unix seconds.
        std::int64_t StartTime = unset;
        int CoolDownTime = unset;

        void Fields(auto& field) { field("id", id)("StartTime", StartTime)("CoolDownTime", CoolDownTime); }
    };

    void Init() override;
    /// Replaces the records by those of a saved text.
    void parse(std::string_view str);

    /// Null unless the cool-down has been started and not cleared.
    std::shared_ptr<CountDown> GetCountDownTimer(const std::string& name);
    /// Starts it afresh, now.
    void AddCountDownTimer(const std::string& name, int coolDownTime);
    void ClearCountDownTimer(const std::string& name);
    // These two reach only a cool-down that `GetCountDownTimer` has handed out.
    void PlayEndDownTimer(const std::string& name);
    void ResetCountDownTimer(const std::string& name, bool clearTime);

    // The saved records. A change here does not reach a cool-down that has been handed out.
    void SetCountDownTime(const std::string& id, std::int64_t startime, int coolDownTime);
    void SetCountDownStartTime(const std::string& id, std::int64_t startime);
    void SetCountDownCoolDownTime(const std::string& id, int coolDownTime);
    int GetCountDownCoolDown(const std::string& id) const;
    std::int64_t GetCountDownStartTime(const std::string& id, std::int64_t DefaultValue) const;
    const CountDownTimerBean* getCountDownById(const std::string& id) const { return countDownTimerMap.Find(id); }
    const OrderedMap<std::string, CountDownTimerBean>& CountDownTimerMap() const { return countDownTimerMap; }
    void RefreshCountDownTimerDatas(const std::vector<CountDownTimerBean>& beans);

private:
    void save() const;

    std::unordered_map<std::string, std::shared_ptr<CountDown>> countDownList;
    OrderedMap<std::string, CountDownTimerBean> countDownTimerMap;
};

} // namespace kestrun
