#pragma once

#include "frame/Singleton.h"

#include <map>

namespace kestrun {

/// Starts the game, loads its tables and managers, and changes its scenes. It lives on a persistent node until the app
/// ends.
class GameInit final : public Component {
public:
    /// From "int", "float" or "string" to the keys of that type, each with its value as text.
    using PreferenceTexts = std::map<std::string, std::map<std::string, std::string>>;

    static constexpr std::string_view strLoading = "Loading";
    static constexpr std::string_view strMainScene = "MainScene";
    static constexpr std::string_view strGameScene = "GameScene";

    /// Makes the one instance.
    static void InitGame();
    /// `InitGame`, and on to the loading screen.
    static void Start();
    static GameInit& Instance() { return *InstanceSlot<GameInit>(); }

    static PreferenceTexts GetSharedPreferencesDics();
    /// Applies and stores the high frame rate and quality, or the thrifty ones.
    static void SetDisplay(bool isFine);

    /// Loads the tables over the next frames and then the managers, unless that has been done.
    void InitMobile();
    /// The same before it returns, for tools and tests.
    void InitNow();
    /// Makes the managers read their state again, after the save has been replaced.
    void RefreshMgr();
    /// Loads the scene at the frame rate and quality that suit it; except from the loading screen, behind a curtain.
    void ChangeScene(std::string_view name);

    bool bLoaded = false;
    /// The chapters of the main level mode.
    int iMaxChapter = 1;
    /// The game has only just been opened. The main page clears it.
    bool isOpen = false;
    /// The coming fight is the very first, and costs no stamina. The fight clears it.
    bool bDontDelLeft = false;
    /// The scene that was asked for last.
    std::string strCurScene{strLoading};

private:
    void EachFrame() override;
    void WhenAppQuits() override;

    void OnTablesLoaded();

    void InitMgr();
    void InitSetting();
    void InitDefaultMaterial();
    Routine ChangeBehindCurtain(std::string name);

    std::int64_t loadStartTime = 0;
};

} // namespace kestrun
