#pragma once

#include "fight/hud/MaskedBar.h"

#include <vector>

namespace kestrun {

class ActorPlayer;

/// The bar of hit points over the leader or a boss: the templates "Fight/BloodShow" and "Fight/BossBlood", each a child
/// of its actor's node. The leader's has a socket for each follower, whose star shines while that follower attacks.
class BloodShow final : public MaskedBar {
public:
    void Bind(Binder& layout) override;

    /// From 0 to 1.
    void UpdateBlood(float fill) { SetFill(fill); }
    /// Followers count from 0.
    void SetSkillState(bool on, int index);

private:
    void WhenStarted() override;

    Ref<ActorPlayer> player;
    std::vector<Ref<Node>> traFollowSkillState;
    std::vector<Ref<Node>> objStar;
};

} // namespace kestrun
