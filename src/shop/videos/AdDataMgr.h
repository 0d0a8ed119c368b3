#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"

namespace kestrun {

/// How often each video slot was viewed today, by the slot's key. Every change is saved.
class AdDataMgr final : public SingletonBase<AdDataMgr> {
public:
    struct AdDataBean {
        std::string id;
        int Times = 0;

        void Fields(auto& field) { field("id", id)("Times", Times); }
    };

    void Init() override;
    /// Starts the daily reset; once, at start-up.
    static void InitMgr();

    int GetTimes(const std::string& id) const;
    void SetTimes(const std::string& id, int times);
    int GetLeftTime(const std::string& id) const;
    int GetTotalTime(const std::string& id) const;
    bool IsLimit(const std::string& id) const;

    /// Null if nothing was ever stored for the slot.
    const AdDataBean* getGoodsById(const std::string& id) const { return adDatasMap.Find(id); }
    const OrderedMap<std::string, AdDataBean>& DatasMap() const { return adDatasMap; }

private:
    OrderedMap<std::string, AdDataBean> adDatasMap;
};

} // namespace kestrun
