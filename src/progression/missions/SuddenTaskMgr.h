#pragma once

#include "frame/Singleton.h"
#include "progression/HeroGroup.h"
#include "progression/missions/TaskAddtion.h"

#include <optional>

namespace kestrun {

enum class suddenTaskKey;

/// The board of dispatch missions. Its changes are announced only through the red dot `Root_Main_SuddenTask`. Any tick
/// may remove a mission, so hold its id or a copy of its record.
class SuddenTaskMgr final : public SingletonBase<SuddenTaskMgr> {
public:
    /// `Complete` is never stored: it is how a running mission is shown once its time is up.
    enum class TaskStatus { Normal, Begin, Complete };

    struct SuddenDataBean {
        std::string taskId;
        TaskStatus status = TaskStatus::Normal;
        /// Hero instance ids joined by ",".
        std::string herosId;
        /// The place on the map.
        int index = 0;
        /// 1 until the player has seen the map.
        int isnew = 1;
        bool success = true;

        void Fields(auto& field) {
            field("taskId", taskId)("status", status)("herosId", herosId)("index", index);
            field("isnew", isnew)("success", success);
        }
    };

    /// The missions that the board holds without privileges.
    static constexpr int baseBoardSize = 10;
    /// The countdown to the next top-up.
    static constexpr const char* topUpTimer = "SuddenTaskAddTimer";

    void Init() override;
    /// Starts the tracker that refills the board.
    static void InitMgr();

    const std::vector<SuddenDataBean>& DataBeanLists() const { return board; }
    std::optional<SuddenDataBean> GetDataBean(std::string_view taskId) const;
    bool CheckInDatas(std::string_view taskId) const { return GetDataBean(taskId).has_value(); }
    int MaxTaskNum() const;
    /// Negative when a lapsed privilege has left the board too full.
    int FreePlaces() const { return MaxTaskNum() - static_cast<int>(board.size()); }
    /// Whether the mission is gone, or still waits although its offer is over.
    bool TaskIsEnd(std::string_view taskId) const;
    bool HeroInTask(std::string_view id) const;

    /// Draws up to `num` missions that are not on the board.
    std::vector<std::string> GetNewTaskIds(int num) const;
    /// Stops when the board is full.
    void AddTask(const std::vector<std::string>& TaskIds);
    /// Adds missions and restarts the top-up countdown, unless that is still running.
    bool TopUpIfDue();
    /// Removes the waiting missions whose offer is over.
    void CheckClear();
    /// Marks every mission as seen.
    void RefreshNew();

    static TaskAddtion GetTaskAddtion(suddenTaskKey taskkey, const HeroConfigs& heroConfigInfos);
    /// With the heroes that are on the mission.
    static TaskAddtion GetTaskAddtion(const SuddenDataBean& mission);

    /// Sends the heroes, for the time that their bonuses leave. The caller has checked the seats and the offer.
    void StartTask(const std::string& taskId, const std::string& herosId);
    /// Pays, reports and removes a mission. False unless it is complete.
    bool ClaimTask(std::string taskId);
    void UpDataTask(std::string_view taskId, TaskStatus status, std::string herosId, std::optional<bool> success = {});
    void RemoveDataBean(std::string taskId);

private:
    int GetEmptyIndex() const;
    void Save() const;
    void SaveAndRecount() const;

    std::vector<SuddenDataBean> board;
};

} // namespace kestrun
