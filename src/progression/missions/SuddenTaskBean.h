#pragma once

#include "items/MaterialNumModel.h"

#include <memory>

namespace kestrun {

class CountDown;
enum class suddenTaskKey;
struct TaskAddtion;

/// One mission's table row and its two countdowns. It is made wherever it is needed and never saved.
struct SuddenTaskBean {
    explicit SuddenTaskBean(suddenTaskKey key);
    /// Throws if the table has no such mission.
    explicit SuddenTaskBean(std::string_view taskId);

    std::string NameString() const;
    std::string DesString() const;
    std::string HardImgUrl() const;
    /// `timeAfterAdd` as "hh:mm:ss".
    std::string GetNeedTimeStr() const;

    /// Sets `timeAfterAdd`.
    void Shorten(const TaskAddtion& bonuses);
    /// What the mission pays with these bonuses, less the entries that come to nothing.
    std::vector<MaterialNumModel> RewardsWith(const TaskAddtion& bonuses, bool success) const;

    /// The offer's countdown; null if it is not running.
    std::shared_ptr<CountDown> EndCountDown() const;
    /// The run's countdown; null if it is not running.
    std::shared_ptr<CountDown> CompleteCountDown() const;
    /// Whether the offer is over.
    bool IsEnd() const;
    /// Whether the mission has been started and its run is over.
    bool IsComplete() const;
    void BeginEndCountDown() const;
    void BeginCompleteCountDown() const;
    /// Ends both countdowns.
    void Clear() const;

    suddenTaskKey key;
    // Text ids.
    int name = 0;
    int des = 0;
    /// The hero feature that raises the reward.
    std::string taskType;
    /// The grade, "D" to "SS".
    std::string taskHard;
    std::string headImg;
    int maxHero = 0;
    /// The lowest quality of each seat.
    std::vector<int> TargetQualitys;
    // Seconds on offer, under way, and under way with the heroes' bonuses.
    int ctnTime = 0;
    int time = 0;
    int timeAfterAdd = 0;
    std::vector<MaterialNumModel> Rewards;
    /// The share of the rewards that a failure pays.
    float losVal = 0;
};

} // namespace kestrun
