#pragma once

#include "engine/base/Ref.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

/// Turns a material into others when it is granted. The `swapclass` cell of the material names a registered class
/// derived from this one; the grant makes one for each entry, and never swaps the result again.
class BaseMatSwapper : public Object {
public:
    virtual std::vector<MaterialNumModel> Swap(materialsKey key, int num) = 0;
};

} // namespace kestrun
