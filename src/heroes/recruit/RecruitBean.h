#pragma once

#include "items/MaterialNumModel.h"

#include <string>
#include <vector>

namespace kestrun {

enum class recruitKey;

/// One way to recruit: a row of the recruit table, read wherever it is needed and never kept.
struct RecruitBean {
    explicit RecruitBean(kestrun::recruitKey key);

    /// The price after the VIP discount.
    std::vector<MaterialNumModel> expendMats() const;
    /// Of the cool-down between free recruits.
    std::string CountDownName() const;
    /// Seconds in the queue, after the VIP cut.
    int GetRecruitTime() const;
    /// The quality of the pool's first pity floor.
    std::string GetBaoDiQuality() const;

    // Today's draws, which all kinds of one pool share.
    int GetRecruitNum() const;
    void SetRecruitNum(int count) const;
    void AddRecruitNum(int count) const;
    int GetLeftNum() const;

    kestrun::recruitKey recruitKey;
    /// A text id.
    int name = 0;
    std::vector<MaterialNumModel> m_expendMats;
    /// The other price, which VIP does not lower.
    MaterialNumModel itemExpendMat;
    int time = 0;
    int queueing = 0;
    std::string rdmPool;
    /// A text id; {0} is the number of draws until the pity floor.
    int baodiDesc = 0;
    std::string adID;
    int dailyLimit = 0;
    std::string BoxUrl;
    /// Draws for each recruit.
    int num = 0;
    /// Towards the choose boxes, for each recruit.
    int progress = 0;
};

} // namespace kestrun
