#pragma once

#include "engine/base/OrderedMap.h"
#include "fight/EnvSkill.h"
#include "fight/GameMgrResume.h"
#include "frame/Singleton.h"

#include <string>

namespace kestrun {

class ActorPlayer;
class Joystick;
struct TimerEvent;
enum class EMMonsterType;

/// Runs one fight, and lives as long as the fight's scene. It sets the fight up from `FightInfo`, counts what happens,
/// holds the fight while a window is open, saves it when the app goes to the background, and tears it down.
class GameMgr final : public Component {
public:
    /// By the monster's kind, then by its id.
    using Kills = OrderedMap<EMMonsterType, OrderedMap<std::string, int>>;

    /// Throws outside the fight's scene.
    static GameMgr& Instance() { return *InstanceSlot<GameMgr>(); }
    /// From the set-up to `EndFight`; may be asked in any scene.
    static bool bGameRunning() {
        const GameMgr* game = InstanceSlot<GameMgr>().Get();
        return game && game->isFighting;
    }
    /// Describes the team in use for the analytics.
    static std::string GetOVKTeamInfo();

    void Bind(Binder& layout) override;

    void PauseGame();
    /// Every return to the fight makes the leader invulnerable for a moment.
    void ResumeGame();
    /// Slows the fight down, turns the camera to the fallen boss and then shows the result.
    void GameWin(Ref<Node> target);
    /// Clears the field and goes back to the main scene.
    void EndFight();
    /// Clears the field and starts the same level afresh, at its cost in stamina.
    void ReStart();
    /// Keeps the fight for a later start of the game, if it can still be continued.
    void SaveGame();

    void AddKillCount();
    void addKillMonster(EMMonsterType type, const std::string& id, int num) { killMonsterDic[type][id] += num; }
    const Kills& getKillMonsterDic() const { return killMonsterDic; }
    void AddDropExpCount() { ++mgrResume.iCurDropExpCount; }

    /// Null if the level lacks it.
    const EnvSkill* FindEnvSkill(std::string_view name) const;
    /// Shrinks the circle of light to suit the progress.
    void UpdateSceneSkill();

    /// A hidden stick lets go of the leader.
    void SetJoystickVisable(bool visible);
    /// Draws the stick or not, as the settings say; it works either way.
    void ApplyJoystickSetting();
    Joystick& GetJoystick() const;
    Vec2 GetJoystickAxis() const;
    /// In degrees, clockwise from the left.
    float GetJoystickAngle() const;
    float GetJoystickThumbPercent() const;

    Ref<Node> traPlayer;
    Ref<ActorPlayer> actorPlayer;
    GameMgrResume mgrResume;
    EnvSkill::Map dicEnvSkill;
    /// A flying gem counts once it is this near to the leader.
    float fCollectDistance = 0;
    // The bosses to kill for the win, and those killed so far.
    int iTargetNum = 0;
    int iTargetNumCur = 0;
    /// The value of dropped gems that makes the progress full.
    int iTargetExpCount = 0;
    /// Rewarded videos completed in this fight.
    int iWatchADCount = 0;
    bool bGameWin = false;

private:
    void WhenCreated() override;
    void WhenStarted() override { SetUpFight(); }
    void WhenAppPaused(bool paused) override;
    void WhenAppQuits() override { SaveGame(); }
    void EachFrame() override;

    void SetUpFight();
    void LoadPlayer();
    void BindJoystick();
    void StartFreshFight();
    void RestorationGame();
    void UpdatePopupQueue();
    void PerLoad();
    Routine ShowWin();
    void LeaveFor(std::string_view scene);
    void ClearField();

    Ref<Joystick> etcJoystick;
    Ref<Node> traMask;
    Ref<Node> objMap;
    Ref<TimerEvent> timerEventWuDi;
    Kills killMonsterDic;
    bool isFighting = false;
};

} // namespace kestrun
