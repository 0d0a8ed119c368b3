#pragma once

#include "dev/drive/Driver.h"
#include "dev/drive/GameRun.h"
#include "engine/app/Clock.h"
#include "engine/scene/Scene.h"
#include "frame/startup/GameInit.h"

#include <gmock/gmock.h>

namespace kestrun {

/// A test inside the real game on a new save: the tables are loaded, the managers are ready and the starting heroes and
/// materials are granted, but no scene is loaded. The seed is fixed, and the clock stands at noon UTC on Wednesday,
/// 14 January 2026. It fails on any caught failure that it does not take.
class GameTest : public testing::Test {
protected:
    GameTest() { Start(); }
    ~GameTest() override {
        run.Quit();
        EXPECT_THAT(TakeFailures(), testing::IsEmpty());
    }

    /// Quits. Until `Start`, only the save and the clock may be touched.
    void Close() { run.Reopen(); }
    void Start() { run.Start(); }
    /// On the same save.
    void Restart() {
        Close();
        Start();
    }
    /// Changes to one of the scenes that `GameInit` names, and lets it start.
    void EnterScene(std::string_view name) {
        GameInit::Instance().ChangeScene(name);
        while (Use<Scene>().IsLoading())
            Step();
        Step(2);
    }

    void Step(int frames = 1, float frameSeconds = 0.02f) {
        for (int i = 0; i < frames; ++i)
            App::Current().Step(frameSeconds);
    }
    void StepSeconds(float seconds) { Step(RoundToInt(seconds / 0.02f)); }
    /// Moves the wall clock alone. The daily resets notice at their next tick, or at `GameTimeMgr::InvokeAll`.
    void MoveClock(std::int64_t seconds) { static_cast<SteppedClock&>(Use<Clock>()).Move(seconds * 1000); }
    std::vector<std::string> TakeFailures() { return run.TakeFailures(); }

    GameRun run{{.start = [](App&) {
        SkipIntroductions();
        GameInit::InitGame();
        GameInit::Instance().InitNow();
    }}};
    Driver player;
};

} // namespace kestrun
