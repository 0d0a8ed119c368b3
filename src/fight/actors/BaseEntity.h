#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// Anything that the fight loop ticks instead of the engine, so that it stands still while the fight is paused.
class BaseEntity : public Component {
public:
    virtual void IUpdate(float /*dt*/) {}
    virtual void TheEnd() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
};

} // namespace kestrun
