#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"

namespace kestrun {

/// The boxes from which the player picks a hero. The value is the quality on offer.
enum class RecruitChooseBoxType { None = 0, Zi = 4, Cheng = 5 };

/// The saved state of recruitment: the hub's timed queue, today's draws from each pool, the video recruits and the
/// progress towards the choose boxes.
class RecruitMgr final : public SingletonBase<RecruitMgr> {
public:
    /// Today's draws from one pool.
    struct RecruitBean {
        std::string recruitid;
        int recruitnum = 0;

        void Fields(auto& field) { field("recruitid", recruitid)("recruitnum", recruitnum); }
    };

    struct RecruitQueueData {
        /// Also names the entry's cool-down.
        std::string queueName;
        /// The name of a `recruitKey`.
        std::string recruitid;

        void Fields(auto& field) { field("queueName", queueName)("recruitid", recruitid); }
    };

    /// Starts the daily reset of the counters.
    static void InitMgr();
    void Init() override;

    // The queue
    const std::vector<RecruitQueueData>& RecruitQueueLists() const { return queue; }
    /// False if the queue is full.
    bool AddRecruitQueue(const std::string& recruitid, int coolDownTime);
    bool IsRecruitQueueMax() const;
    std::string GetNextRecruitQueueName() const;
    void RemoveRecruitQueue(std::string_view queuename);
    /// Ends the wait now.
    void DoEndRecuriteQueue(const std::string& queuename);
    bool RecuriteQueueComplete(const std::string& queuename) const;
    void RefreshQueueDatas(std::vector<RecruitQueueData> recruitQueueDatas);

    // Today's draws, by pool
    const OrderedMap<std::string, RecruitBean>& RecruitDics() const { return counters; }
    /// Null if the pool has no counter yet.
    const RecruitBean* getGoodsById(const std::string& id) const { return counters.Find(id); }
    int GetRecruitNum(const std::string& id) const;
    void SetRecruitNum(const std::string& id, int recruitnum);
    void RefreshDatas(const std::vector<RecruitBean>& recruitBeans);

    // The choose boxes, which both spend the same progress
    int GetChooseProgress() const;
    void AddChooseProgress(int addnum);
    void DelChooseProgress(int delnum);
    static int GetChooseNeed(RecruitChooseBoxType boxType);

    /// The video recruits left today.
    int getAdRecruitTime() const;
    void addAdRecruitTime(int time);

private:
    bool IsQueueFull(std::string_view recruitid) const;
    void SaveQueue() const;
    void SaveCounters() const;

    std::vector<RecruitQueueData> queue;
    OrderedMap<std::string, RecruitBean> counters;
};

} // namespace kestrun
