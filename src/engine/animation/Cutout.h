#pragma once

#include "engine/animation/Clip.h"
#include "engine/render/Picture.h"

namespace kestrun {

/// A tree of bones and the clips that move it, shared by all figures of one body plan. Every clip is worked out for
/// every bone beforehand, so that posing a figure is a look-up.
class Rig {
public:
    struct BonePose {
        /// Carries the figure at rest to where the bone has moved it, in the pixels of a figure of size 1.
        Affine place;
        float alpha = 1;
        float flash = 0;

        BonePose Towards(const BonePose& other, float share) const {
            return {{Lerp(place.xAxis, other.place.xAxis, share), Lerp(place.yAxis, other.place.yAxis, share),
                     Lerp(place.origin, other.place.origin, share)},
                    Lerp(alpha, other.alpha, share),
                    Lerp(flash, other.flash, share)};
        }
    };

    /// All the bones at one moment.
    struct Sample {
        BonePose Of(int bone) const { return before[bone].Towards(after[bone], share); }

        const BonePose* before;
        const BonePose* after;
        float share;
    };

    explicit Rig(const Element& source);

    const std::vector<Clip>& Clips() const { return clips; }
    /// An unknown name throws.
    int BoneIndex(std::string_view name) const;
    /// `clip` is one of this rig's, or null for the rest pose.
    Sample At(const Clip* clip, float time) const;

private:
    struct Bone {
        std::string name;
        /// Comes before this bone; -1 for none.
        int parent;
        Vec2 pivot;
    };

    std::vector<BonePose> Bake(const Clip& clip) const;

    std::vector<Bone> bones;
    std::vector<Clip> clips;
    /// For each clip, frame after frame of all the bones.
    std::vector<std::vector<BonePose>> frames;
    std::vector<BonePose> rest;
};

/// One character: pictures pinned to the bones of a rig. Each picture has its pivot at the character's feet.
struct Cutout {
    struct Piece {
        int bone;
        Picture picture;
    };

    const Rig* rig = nullptr;
    /// How much larger than the rig the pictures are drawn.
    float size = 1;
    /// Back to front.
    std::vector<Piece> pieces;
    /// At rest, in SVG pixels.
    Rect bounds;
};

} // namespace kestrun
