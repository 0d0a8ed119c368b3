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

    /// When a gem that comes within the leader's range is pulled: `jobWaitComplete` a tick later, the others at once.
    enum class EMAGL { normal, job, jobWaitComplete };

    static ExpMgr& Instance() { return *InstanceSlot<ExpMgr>(); }

    /// `expType` is "1", "2" or "3". `depth` counts towards the gem's distance from the leader.
    void GenarateExp(Vec2 position, std::string_view expType, float depth = 0);
    void AllExpMoveToPlayer();

    /// Lying, fading or flying.
    const std::vector<Ref<Exp>>& Gems() const { return vecExp; }

    EMAGL emAGL = EMAGL::jobWaitComplete;
    /// While it is set, no gems are dropped.
    bool bStopGenarate = false;

private:
    void WhenCreated() override { InstanceSlot<ExpMgr>() = this; }
    void WhenStarted() override;
    void EachFrame() override;
    void CollectExp();

    std::vector<Ref<Exp>> vecExp;
};

} // namespace kestrun
