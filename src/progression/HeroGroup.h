#pragma once

#include <string_view>
#include <vector>

namespace kestrun {

class HeroConfigInfo;

// The patrol and the missions store their heroes as instance ids joined by ",".

using HeroConfigs = std::vector<const HeroConfigInfo*>;

/// In the group's order, less the heroes that are no longer owned.
HeroConfigs ConfigsOfGroup(std::string_view heroIds);
bool GroupHolds(std::string_view heroIds, std::string_view id);

} // namespace kestrun
