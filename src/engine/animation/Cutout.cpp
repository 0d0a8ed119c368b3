/*
 * Builds a rig from its element and bakes its clips into tables of bone poses. The constructor
 * reads the clips, then the bones, and bakes last because `Bake` needs both. `At` picks two
 * neighbouring frames of a table, and `Sample::Of` mixes them for one bone.
 */
#include "engine/animation/Cutout.h"

#include "engine/base/Strings.h"
#include "engine/scene/Element.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

constexpr float framesPerSecond = 60;

// Rounds up, so a length of 0.51 gives 31 steps. `Bake` stores one frame more than there are
// steps, the last at the clip's very end.
int StepsOf(const Clip& clip) {
    return CeilToInt(clip.length * framesPerSecond);
}

} // namespace

Rig::Rig(const Element& source) : clips(Clip::ReadAll(source)) {
    for (const Element& child : source.children) {
        if (child.tag != "bone")
            continue;
        const std::string* parent = child.Find("parent");
        const Vec2 pivot{ParseFloat(child.Get("x", "0")), ParseFloat(child.Get("y", "0"))};
        // `BoneIndex` sees just the bones read so far, so a parent that comes later in the source
        // throws. `Bake` depends on this order.
        bones.push_back({child.Get("name"), parent ? BoneIndex(*parent) : -1, pivot});
    }
    rest.resize(bones.size());
    for (const Clip& clip : clips)
        frames.push_back(Bake(clip));
}

int Rig::BoneIndex(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end())
        throw std::out_of_range(fmt::format("there is no bone \"{}\"", name));
    return static_cast<int>(found - bones.begin());
}

Rig::Sample Rig::At(const Clip* clip, float time) const {
    if (!clip)
        return {rest.data(), rest.data(), 0};
    const int steps = StepsOf(*clip);
    const float position = Clamp01(time / clip->length) * static_cast<float>(steps);
    // Stops one short of the last frame, so that `after` stays inside the table. With 30 steps the
    // end of the clip is frame 29 with a share of 1.
    const int frame = std::min(static_cast<int>(position), steps - 1);
    const BonePose* before = &frames[clip - clips.data()][frame * bones.size()];
    return {before, before + bones.size(), position - static_cast<float>(frame)};
}

std::vector<Rig::BonePose> Rig::Bake(const Clip& clip) const {
    std::vector<BonePose> baked;
    const int steps = StepsOf(clip);
    for (int frame = 0; frame <= steps; ++frame) {
        const std::size_t firstBone = baked.size();
        for (const Bone& bone : bones) {
            const Pose pose =
                clip.PoseOf(bone.name, clip.length * static_cast<float>(frame) / static_cast<float>(steps));
            // The parent's pose in this same frame is already complete, so movement, fading and
            // flash pass down the tree.
            const BonePose parent = bone.parent < 0 ? BonePose{} : baked[firstBone + bone.parent];
            Affine own = Affine::From(bone.pivot + pose.Offset(), pose.values[Pose::Angle], pose.Scale());
            // Makes the bone turn and scale about its pivot: a pivot at (10, 20) without an offset
            // stays at (10, 20), whatever the angle.
            own.origin = own.Point(-bone.pivot);
            baked.push_back({parent.place * own, parent.alpha * pose.values[Pose::Alpha] * pose.values[Pose::Shown],
                             std::max(parent.flash, pose.values[Pose::Flash])});
        }
    }
    return baked;
}

} // namespace kestrun
