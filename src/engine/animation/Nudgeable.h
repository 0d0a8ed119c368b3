#pragma once

#include "engine/base/Math.h"

namespace kestrun {

/// A component that positions its node itself. An `Animator` hands it a clip's offset instead of moving the node.
class Nudgeable {
public:
    virtual void SetNudge(Vec2 value) = 0;

protected:
    ~Nudgeable() = default;
};

} // namespace kestrun
