#pragma once

namespace kestrun {

class GameRun;

/// What a frame costs in a fight with a crowd of one size. Times are in milliseconds.
struct CrowdFigures {
    int monsters = 0;
    /// A whole frame without drawing.
    double tickMs = 0;
    double tickP99Ms = 0;
    /// The solver alone, on a copy of the crowd.
    double barePhysicsMs = 0;
    double drawListMs = 0;
    /// The most in one frame.
    int batches = 0;
    /// The dearest frame with its drawing, from the first shot on: first uses show here.
    double slowestFrameMs = 0;
    int kills = 0;
};

/// Plays one fight from the main page, and comes back to it.
CrowdFigures MeasureCrowd(GameRun& run, int monsters);

} // namespace kestrun
