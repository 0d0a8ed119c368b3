#pragma once

#include <string>
#include <string_view>

namespace kestrun {

class HeroConfigInfo;

// The analytics of heroes that come and go. `method` says how, in simplified Chinese.
/// `name` is the hero's, in the language that the report asks for.
void ReportHeroGained(const HeroConfigInfo& hero, const std::string& name, std::string_view method);
void ReportHeroSpent(const HeroConfigInfo& hero, std::string_view method);

} // namespace kestrun
