#pragma once

#include "engine/animation/Curve.h"

#include <array>
#include <string>

namespace kestrun {

struct Element;

/// What a clip does to one bone or node, relative to its rest: offsets add and the others multiply.
struct Pose {
    enum Channel { X, Y, Angle, ScaleX, ScaleY, Alpha, Flash, Shown, channelCount };

    Vec2 Offset() const { return {values[X], values[Y]}; }
    Vec2 Scale() const { return {values[ScaleX], values[ScaleY]}; }

    std::array<float, channelCount> values{0, 0, 0, 1, 1, 1, 0, 1};
};

/// A named, keyframed movement, as docs/figures.md describes it. Clips are read once and shared by all who play them.
struct Clip {
    struct Track {
        std::string target;
        Pose::Channel channel;
        Curve curve;
    };

    struct Event {
        float time;
        std::string name;
    };

    /// Reads the `<clip>` children of an element.
    static std::vector<Clip> ReadAll(const Element& parent);

    /// Channels that no track of this target moves keep their value in `rest`.
    Pose PoseOf(std::string_view target, float time, Pose rest = {}) const;

    std::string name;
    /// In seconds.
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    /// In the order of time.
    std::vector<Event> events;
};

} // namespace kestrun
