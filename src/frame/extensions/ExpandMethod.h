#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace kestrun {

class ClipPlayer;
class Node;

/// A point or direction in space, in which y is up and x and z span the ground.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// Small helpers on vectors, node trees and animations. Angles are in degrees.
class ExpandMethod {
public:
    ExpandMethod() = delete;

    // The components or elements, joined by "|".
    static std::string ToSaveString(Vec2 value);
    static std::string ToSaveString(Vec3 value);
    static std::string ToSaveString(Color value);
    static std::string ToSaveString(const std::vector<std::string>& texts);

    /// Turns from x towards z.
    static Vec3 Vector3RotateInXZ(Vec3 dir, float angle);
    /// Turns from z towards x, as the two below do.
    static Vec3 Vector3RotateInXZ2(Vec3 dir, float angle) { return Vector3RotateInXZ(dir, -angle); }
    static Vec3 PostionRotateInXZ(Vec3 pos, Vec3 center, float angle);
    /// The turn, from 0 to 360, that takes one unit vector to the other.
    static float GetRotationAngle(Vec3 dir, Vec3 aimDir);

    /// With `recursion`, every descendant gets this scale of its own too.
    static void SetScale(Node& tr, Vec2 scale, bool recursion);
    /// How far the clip has come while it blends in, and 1 at any other time.
    static float GetCrossFadeProgress(const ClipPlayer& anim);
};

} // namespace kestrun
