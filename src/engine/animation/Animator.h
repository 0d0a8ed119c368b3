#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Component.h"

#include <bitset>

namespace kestrun {

/// Plays the clips that its element declares on its own node and on named nodes below it:
///
///     <Node class="Animator" play="pop">
///       <clip name="pop" length="0.3"><track target="icon" scale="0 1" ease="back"/><track alpha="0 1"/></clip>
///       <Sprite id="icon" picture="Effects/star"/>
///     </Node>
///
/// Tracks are relative to where a node rests. When code or a layout moves, turns or scales the node, that is its new
/// rest. Attributes: those of `ClipPlayer`.
class Animator final : public Component, public ClipPlayer {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

private:
    /// A value that clips write but others may set too.
    template <class T>
    struct Shared {
        T rest{};
        T written{};

        T RestGiven(T actual) { return rest = actual == written ? rest : actual; }
    };

    struct Target {
        std::string id;
        Ref<Node> node;
        /// Those that any of the clips moves.
        std::bitset<Pose::channelCount> channels;
        Pose restPose;
        Shared<Vec2> position;
        Shared<float> rotation;
        Shared<Vec2> scale;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenClipStarted() override;
    void EachFrame() override;

    void ApplyPoses();
    static void Apply(Target& target, const Pose& pose);

    std::vector<Target> targets;
};

} // namespace kestrun
