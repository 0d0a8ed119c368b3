#pragma once

#include "dev/drive/FightPlayer.h"
#include "engine/routines/Invocations.h"
#include "fight/FightInfo.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/waves/ActorMgr.h"
#include "support/GameTest.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

/// A test in the real fight scene. Nothing runs until `StartFight`.
class FightTest : public GameTest {
protected:
    /// `team` names hero kinds, the captain first, and opens the seats that they need; without it the team stays as it
    /// is. The leader starts vulnerable.
    void StartFight(std::string levelId = "L01001001", const std::vector<std::string>& team = {}) {
        if (!team.empty())
            SeatTeam(team);
        FightInfo::Instance().strFightLevelID = std::move(levelId);
        EnterScene(GameInit::strGameScene);
        Leader().bWuDi = false;
    }
    /// The same with no monsters but those that the test makes.
    void StartEmptyFight(std::string levelId = "L01001001", const std::vector<std::string>& team = {}) {
        StartFight(std::move(levelId), team);
        Invocations::Cancel(ActorMgr::Instance());
    }

    static GameMgr& Game() { return GameMgr::Instance(); }
    static GameMgrResume& Counters() { return Game().mgrResume; }
    static ActorPlayer& Leader() { return *Game().actorPlayer; }
    static bool IsShowing(const std::string& window) { return UIManager::UIShowing(window); }
};

} // namespace kestrun
