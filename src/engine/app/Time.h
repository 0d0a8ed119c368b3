#pragma once

#include "engine/app/App.h"

namespace kestrun {

/// The frame's time, in seconds. Scaled time follows `SetScale`; both kinds are capped at a third of a second a frame.
class Time final : public Service {
public:
    static constexpr float fixedStep = 0.02f;

    static float Delta() { return Use<Time>().delta; }
    static float UnscaledDelta() { return Use<Time>().unscaledDelta; }
    /// Since the app began.
    static double Elapsed() { return Use<Time>().elapsed; }
    static double UnscaledElapsed() { return Use<Time>().unscaledElapsed; }
    static std::int64_t Frame() { return Use<Time>().frame; }
    /// How many fixed steps have been taken, the one under way included.
    static std::int64_t FixedStepCount() { return Use<Time>().fixedSteps; }

    static float Scale() { return Use<Time>().scale; }
    static void SetScale(float value) { Use<Time>().scale = value; }
    static int TargetFrameRate() { return Use<Time>().targetFrameRate; }
    static void SetTargetFrameRate(int value) { Use<Time>().targetFrameRate = value; }
    /// From 0 to 2.
    static int QualityLevel() { return Use<Time>().qualityLevel; }
    static void SetQualityLevel(int value) { Use<Time>().qualityLevel = value; }

private:
    friend class App;

    void BeginFrame(float realSeconds, bool frozen);
    bool TakeFixedStep();

    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float unsteppedTime = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    std::int64_t frame = 0;
    std::int64_t fixedSteps = 0;
    int targetFrameRate = 60;
    int qualityLevel = 2;
};

} // namespace kestrun
