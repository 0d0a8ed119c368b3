#pragma once

#include "frame/Singleton.h"

#include <string_view>
#include <vector>

namespace kestrun {

class Exp;

/// Drops and moves the experience gems of a fight. A dropped gem raises the level's progress, and a collected one the
/// player's experience. Gems go on flying while the fight is paused.
class ExpMgr final : public Component {
public:
    static constexpr std::string_view gemPath = "Actor/Other/Exp";

    static ExpMgr& Instance() { return *InstanceSlot<ExpMgr>(); }

    /// `expType` is "1", "2" or "3". `depth` counts towards the gem's distance from the leader.
    void GenarateExp(Vec2 position, std::string_view expType, float depth = 0);
    void AllExpMoveToPlayer();

    /// Lying, fading or flying.
    const std::vector<Ref<Exp>>& Gems() const { return vecExp; }

private:
    void WhenCreated() override { InstanceSlot<ExpMgr>() = this; }
    void WhenStarted() override;
    void EachFrame() override;
    /// Pulls the gems that were within the leader's range at the last tick, and marks those that are now.
    void CollectExp();

    std::vector<Ref<Exp>> vecExp;
};

} // namespace kestrun
