#pragma once

namespace kestrun {

/// The events of the growth screens.
enum class EMUpgradeHeroChange {
    /// A list cell was tapped: the hero's id.
    changeHero,
    /// A list cell was tapped: the hero's id.
    addHeroToUpgradeBd,
    updateBdUpgradeAddHeroList,
    /// A list cell was tapped: the hero's id.
    changeCultivateViewSelectHero,
    /// A hero gained a star. No arguments.
    updateHeroList,
    /// A hero's level changed. No arguments.
    upadteHeroInfo,
    closeUpgradeWindow,
};

/// The events of the team screens. Each carries a hero's id, except that `switchBattleTeam` carries the team's number.
enum class EMUpdateTeam {
    removeFromBattleTeam,
    addToBattleTeam,
    switchBattleTeam,
    addToPatrolTeam,
    removeFromPatrolTeam,
};

} // namespace kestrun
