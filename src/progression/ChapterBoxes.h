#pragma once

#include <string>
#include <vector>

namespace kestrun {

struct MaterialNumModel;

/// The box that comes next.
struct AwardState {
    static constexpr int claimable = 1;
    /// No box can be claimed, and this is the level to pass.
    static constexpr int waitingForPass = 3;

    /// The level id.
    std::string lk;
    int level = 1;
    int chapter = 1;
    int state = waitingForPass;
};

/// The first-pass reward of each level waits in a box until the player claims it. Chapters and levels count from 1.
class ChapterBoxes {
public:
    ChapterBoxes() = delete;

    static AwardState GetCanAward();
    static bool IsClaimed(int chapter, int level);
    /// Without hero cards, which a box never pays.
    static std::vector<MaterialNumModel> Rewards(int chapter, int level);
    /// Pays with the reward window. False unless the level is passed and its box still closed.
    static bool Claim(int chapter, int level);
};

} // namespace kestrun
