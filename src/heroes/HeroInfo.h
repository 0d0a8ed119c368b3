#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrun {

class HeroConfigInfo;

/// One owned hero. The roster's records are changed in place, and stay readable for whoever still holds one after the
/// hero is gone. A record without an `id` only stands for a kind on screen.
struct HeroInfo {
    /// Of this copy.
    std::string id;
    /// Of its kind, such as "hero001".
    std::string heroId;
    int level = 0;
    int quality = 0;
    int star = 0;
    /// Of the hero's own skill piece.
    int bdLevel = 0;
    /// Towards the next `bdLevel`.
    int bdExp = 0;

    void Fields(auto& field) {
        field("id", id)("heroId", heroId)("level", level)("quality", quality)("star", star);
        field("bdLevel", bdLevel)("bdExp", bdExp);
    }

    /// The kind's configuration at this quality and star. Throws if there is none.
    const HeroConfigInfo& Config() const;
    /// The same for one star more.
    const HeroConfigInfo& NextStarConfig() const;
    /// A copy that nobody has grown yet.
    bool IsInitial() const { return level == 1 && star == 1 && bdLevel == 1 && bdExp == 0; }

    bool GetInUse() const;
    bool GetInUseTaskOrPatrol() const;
    bool GetInUseTask() const;
    /// Tells the player where the hero is busy; empty for an idle one.
    std::string GetUseString() const;
    /// All the experience that has gone into the hero's skill piece.
    std::int64_t bdUpgradeOfferExp() const;
};

using SharedHero = std::shared_ptr<HeroInfo>;
using HeroList = std::vector<SharedHero>;

} // namespace kestrun
