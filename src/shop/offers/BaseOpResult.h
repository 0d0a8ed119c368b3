#pragma once

#include "engine/base/Ref.h"

namespace kestrun {

/// An offer that a pop-up rule can make. The rule's `opResults` cell names registered classes derived from this one,
/// which are made for that one decision.
class BaseOpResult : public Object {
public:
    /// Whether the feature is open to the player and has something left to sell.
    virtual bool CheckEnable() const = 0;
    /// Opens the offer's window.
    virtual void Excute() const = 0;
};

} // namespace kestrun
