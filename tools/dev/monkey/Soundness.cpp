/*
 * Goes through the item amounts and the seats of teams, the patrol and missions, and gathers a
 * line for each thing wrong. The three kinds of seats share checkSeats, which looks up
 * comma-separated hero ids.
 */
#include "dev/monkey/Soundness.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "frame/startup/GameInit.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "items/ItemManager.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "progression/patrol/PatrolMgr.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

/// More than the game has; a team that does not exist is empty.
constexpr int teamsToCheck = 10;

} // namespace

std::vector<std::string> BrokenRules() {
    std::vector<std::string> broken;
    if (!GameInit::Instance().bLoaded || Use<Scene>().Name() == GameInit::strLoading)
        return broken;

    for (const auto& [id, item] : ItemManager::Instance().ItemMap()) {
        if (item.num < 0)
            broken.push_back(fmt::format("the amount of {} is negative", id));
    }

    const auto checkSeats = [&](std::string_view group, std::string_view heroIds) {
        for (const std::string& id : Split(heroIds, ',')) {
            // Empty ids are skipped, so a patrol or mission without heroes is allowed, as is a gap
            // in the list.
            if (!id.empty() && !HeroDataMgr::Instance().getHeroInfo(id))
                broken.push_back(fmt::format("a seat of {} names no hero", group));
        }
    };
    for (int team = 0; team < teamsToCheck; ++team) {
        // In a battle team an empty seat is an error: "nobody" gets past the test for emptiness
        // and is then looked up as a hero id.
        for (const TeamHeroInfo& seat : BattleTeamMgr::Instance().getTeamList(team))
            checkSeats("a battle team", seat.id.empty() ? "nobody" : seat.id);
    }
    checkSeats("the patrol", PatrolMgr::Instance().patrolHeroIds);
    for (const auto& mission : SuddenTaskMgr::Instance().DataBeanLists())
        checkSeats("a mission", mission.herosId);
    return broken;
}

} // namespace kestrun
