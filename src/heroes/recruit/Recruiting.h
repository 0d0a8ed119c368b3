#pragma once

#include <string>
#include <vector>

namespace kestrun {

class HeroConfigInfo;
struct MaterialNumModel;

/// Takes the price, or opens the shortage window and gives false.
bool PayForRecruit(const MaterialNumModel& price);
/// Draws from the pool and adds the heroes to the roster. They come back in the order of the draws.
std::vector<const HeroConfigInfo*> RecruitHeroes(const std::string& poolId, int count);

} // namespace kestrun
