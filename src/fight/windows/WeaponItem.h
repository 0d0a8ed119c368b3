#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace kestrun {

/// Makes the `BoxItem` on its node a level-up card that works out for itself which level of a skill piece to offer.
class WeaponItem final : public Component {
public:
    /// A piece shows its next level or, from its top level, any of its evolutions. `num` is a resource's amount.
    void initNew(const std::string& id, int num);
    /// Gives the player what the card shows, and ends the level-up.
    void OnClickCB();
};

} // namespace kestrun
