#pragma once

#include "engine/base/OrderedMap.h"

#include <string>

namespace kestrun {

enum class redDotConfigKey;

/// The things that a dot stands for, by name, and whether each needs attention.
using RedDotEntries = OrderedMap<std::string, bool>;

/// The entries that windows look for.
namespace RedDotEntry {
inline constexpr const char* missionComplete = "IsComplete";
inline constexpr const char* canRecruit = "Recruit";
} // namespace RedDotEntry

/// The state of one node of the red-dot tree.
struct RedDotData {
    /// Replaces the entries with those of the node's count source, if it has one.
    void RefreshData();
    /// Whether there is such an entry and it is true.
    bool IsLit(const std::string& entry) const;

    redDotConfigKey mType{};
    bool mIsShow = false;
    RedDotEntries mExtDatas;
    /// The true entries of a leaf, or the sum over the shown children.
    int mRedCount = 0;
};

} // namespace kestrun
