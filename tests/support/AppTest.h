#pragma once

#include "engine/app/Clock.h"
#include "engine/app/Failures.h"
#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Templates.h"

#include <gmock/gmock.h>

namespace kestrun {

/// A test inside a bare app with a fixed seed and clock. It fails on any caught failure that it does not take.
class AppTest : public testing::Test {
protected:
    /// Noon UTC on Wednesday, 14 January 2026.
    static constexpr std::int64_t startMilliseconds = 1'768'392'000'000;

    AppTest() {
        app.Provide<Random>(1);
        app.Provide<Clock, SteppedClock>(startMilliseconds);
        app.Use<Log>().enabled = false;
    }
    ~AppTest() override {
        app.Quit();
        EXPECT_THAT(TakeFailures(), testing::IsEmpty());
    }

    void Step(int frames = 1, float frameSeconds = 0.02f) {
        for (int i = 0; i < frames; ++i)
            app.Step(frameSeconds);
    }
    void StepSeconds(float seconds) { Step(RoundToInt(seconds / 0.02f)); }
    void MoveClock(std::int64_t seconds) { static_cast<SteppedClock&>(Use<Clock>()).Move(seconds * 1000); }
    std::vector<std::string> TakeFailures() { return Use<Failures>().Take(); }

    /// Instantiates a template written in the test.
    Node& Make(std::string xml, Ref<Node> parent = {}) {
        const std::string path = "Test" + std::to_string(++templateCount);
        Use<Resources>().Put(path + ".xml", std::move(xml));
        return Instantiate(path, parent);
    }

    App app;

private:
    int templateCount = 0;
};

} // namespace kestrun
