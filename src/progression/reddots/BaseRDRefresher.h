#pragma once

#include "engine/base/Ref.h"
#include "progression/reddots/RedDotData.h"

namespace kestrun {

/// Inspects one feature for its leaf of the red-dot tree, and changes nothing. The `redDotConfig` table names the
/// class; one is made for each recount.
class BaseRDRefresher : public Object {
public:
    virtual RedDotEntries GetDatas() const = 0;
};

} // namespace kestrun
