#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "frame/ObjectPoolMgr.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestrun {

class Binder;
class Node;

/// Plays short-lived visual effects, whose objects it borrows from the object pool.
class EffectMgr {
public:
    /// What an effect's position or rotation is taken from. `Self` and `Target` mean the node's own space, and the
    /// `Position` kinds only its place.
    enum class EMRelativeType { World, Self, SelfPosition, Target, TargetPosition, WorldRelativePosition };
    /// What an effect moves with. The two `Position` kinds stay at `vPos` in the world.
    enum class EMParentNodeType { World, Self, Target, SelfPosition, TargetPosition };

    struct EffectPlayInfo {
        /// An effect at a point of the world.
        static EffectPlayInfo At(std::string path, Vec2 position, float seconds);
        /// An effect that sits on the own node and moves with it.
        static EffectPlayInfo Attached(std::string path, float seconds);

        /// Reads the child element with this tag, if there is one. Its attributes are named after the fields:
        ///
        ///     <effDeath objEff="Effects/MonsterDeath" fDuration="0.5" emPosRelativeType="SelfPosition"/>
        void Bind(const Binder& layout, std::string_view tag);
        /// Whether it names a template.
        explicit operator bool() const { return !objEff.empty(); }

        /// The template's resource path.
        std::string objEff;
        /// In seconds. At 0 or less the effect stays until its owner completes it.
        float fDuration = 0;
        EMRelativeType emPosRelativeType = EMRelativeType::World;
        EMRelativeType emRotRelativeType = EMRelativeType::World;
        EMParentNodeType emParentType = EMParentNodeType::World;
        Vec2 vPos;
        /// In degrees, added to the reference that `emRotRelativeType` names.
        float vRot = 0;
        /// Added to the template's scale.
        Vec2 vScaleOffset;
        Ref<Node> traSelf;
        Ref<Node> traTarget;
    };

    /// One playing effect. Dropping the handle leaves the effect to its timer.
    class FXHandle : public std::enable_shared_from_this<FXHandle> {
    public:
        void SetCompleteTimer(float duration);
        /// Ends the effect now; a second call is logged.
        void Complete();
        /// For an owner that cannot know whether the timer has run out.
        void CompleteIfPlaying();

        /// Empty once the effect is complete.
        Ref<Node> objFX;
        bool bComplete = false;
        /// Called once `GetAssetComplete` has placed the object.
        Callback<> funCreateComplete;
        /// The template's scale, which the object goes back to the pool with.
        Vec2 restScale;
        ObjectPoolMgr::Kind poolKind = 0;
    };
    using Handle = std::shared_ptr<FXHandle>;

    // Both log a missing template or node, and then give null.
    static Handle PlayEffect(const EffectPlayInfo& effectInfo, Ref<Node> self = {}, Ref<Node> target = {},
                             Vec2 relativePosition = {});
    static Handle PlayEffect(std::string_view path, Vec2 position, float duration, const EffectPlayInfo& setting);

    static Vec2 GetPositionRelative(Vec2 position, const Node& relaTo, bool ignoreParentRotation);
    /// Takes the object for a handle that is still open, and places it. A missing template throws.
    static void GetAssetComplete(std::string_view path, Vec2 position, const EffectPlayInfo& setting, FXHandle& handle);
};

} // namespace kestrun
