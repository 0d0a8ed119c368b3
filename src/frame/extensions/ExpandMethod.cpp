/*
 * Writes vectors, colours and lists as one joined text, turns directions and points over the
 * ground plane, and sets scales on node trees. The numeric overloads format their components and
 * end in the overload for texts, which alone sets the separator.
 */
#include "frame/extensions/ExpandMethod.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

namespace kestrun {
namespace {

std::string JoinNumbers(auto... numbers) {
    return ExpandMethod::ToSaveString(std::vector{FormatFloat(numbers)...});
}

} // namespace

std::string ExpandMethod::ToSaveString(Vec2 value) {
    return JoinNumbers(value.x, value.y);
}

std::string ExpandMethod::ToSaveString(Vec3 value) {
    return JoinNumbers(value.x, value.y, value.z);
}

std::string ExpandMethod::ToSaveString(Color value) {
    return JoinNumbers(value.r, value.g, value.b, value.a);
}

std::string ExpandMethod::ToSaveString(const std::vector<std::string>& texts) {
    return Join(texts, "|");
}

Vec3 ExpandMethod::Vector3RotateInXZ(Vec3 dir, float angle) {
    // The ground is treated as a plane with z in the place of y; the height passes through
    // unchanged.
    const Vec2 turned = Vec2{dir.x, dir.z}.Rotated(angle);
    return {turned.x, dir.y, turned.y};
}

Vec3 ExpandMethod::PostionRotateInXZ(Vec3 pos, Vec3 center, float angle) {
    // Only the offset from the centre is turned. With centre (1, 0, 0), the point (2, 5, 0) and 90
    // degrees, the offset (1, 0, 0) becomes (0, 0, -1) and the result is (1, 5, -1).
    const Vec3 offset = Vector3RotateInXZ2({pos.x - center.x, 0, pos.z - center.z}, angle);
    return {center.x + offset.x, pos.y, center.z + offset.z};
}

float ExpandMethod::GetRotationAngle(Vec3 dir, Vec3 aimDir) {
    // Rounding can take the product of two unit vectors beyond 1, where there is no arc cosine.
    const double cosine = std::clamp(dir.x * aimDir.x + dir.y * aimDir.y + dir.z * aimDir.z, -1.f, 1.f);
    const auto angle = static_cast<float>(std::acos(cosine) * 180 / std::numbers::pi);
    // The arc cosine covers only 0 to 180, so the side on the ground decides whether to take the
    // rest of the circle: from x to z gives 270, from z to x 90. Equal directions stay at 0
    // instead of 360.
    return angle > 0 && Cross({dir.x, dir.z}, {aimDir.x, aimDir.z}) >= 0 ? 360 - angle : angle;
}

void ExpandMethod::SetScale(Node& tr, Vec2 scale, bool recursion) {
    if (recursion)
        tr.Visit([scale](Node& node) { node.SetScale(scale); });
    else
        tr.SetScale(scale);
}

float ExpandMethod::GetCrossFadeProgress(const ClipPlayer& anim) {
    return anim.IsBlending() ? anim.Progress() : 1;
}

} // namespace kestrun
