/*
 * Sends an analytics event when a hero is gained or spent, with the player's furthest progress
 * attached.
 */
#include "heroes/HeroReports.h"

#include "heroes/config/HeroConfigInfo.h"
#include "progression/LevelMgr.h"
#include "server/analytics/OVKProManager.h"

namespace kestrun {
namespace {

// The values must stay in the order of the names in the format string: name, method, level,
// chapter. The quality goes in front of the name, joined by an underscore.
void Report(std::string_view event, const HeroConfigInfo& hero, const std::string& name, std::string_view method) {
    const LevelMgr& levels = LevelMgr::Instance();
    OVKProManager::Instance().SendEvent(event, "role_name#2.role_method#2.level_id#1.level_chapter#2",
                                        {hero.QualityString() + "_" + name, std::string(method),
                                         levels.GetMaxPassChapter_MaxPassLevel(),
                                         std::to_string(levels.GetMaxPassChapter())});
}

} // namespace

void ReportHeroGained(const HeroConfigInfo& hero, const std::string& name, std::string_view method) {
    Report("role_get", hero, name, method);
}

// Takes the name from the configuration, whereas ReportHeroGained has it passed in.
void ReportHeroSpent(const HeroConfigInfo& hero, std::string_view method) {
    Report("role_use", hero, hero.HeroNameString(), method);
}

} // namespace kestrun
