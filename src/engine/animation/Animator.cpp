/*
 * Lays the pose of the current clip, blended with the previous one during a change, over the nodes
 * that the clips name. Bind gathers one Target for each named node with the channels that clips
 * move, and ApplyPoses writes just those. Positions, turns and scales are combined with the node's
 * rest, and the value last written tells whether something else has changed the node since.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animations.h"
#include "engine/animation/Nudgeable.h"
#include "engine/render/Fadable.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(Animator);

void Animator::Bind(Binder& layout) {
    BindPlayer(layout);
    if (!layout.Source())
        return;
    const std::vector<Clip>& declared = Use<Animations>().ClipsOf(*layout.Source());
    for (const Clip& clip : declared) {
        for (const Clip::Track& track : clip.tracks) {
            auto target = std::ranges::find(targets, track.target, &Target::id);
            if (target == targets.end()) {
                // The search ended at the end of the list, so this appends. Tracks of several
                // clips for one node share the entry.
                target = targets.emplace(target);
                target->id = track.target;
                target->node = layout.Require(track.target);
                target->restPose.values[Pose::Shown] = target->node->IsActiveSelf() ? 1 : 0;
            }
            target->channels.set(track.channel);
        }
    }
    // Comes last, so that the targets are complete if this starts a clip.
    SetClips(declared);
}

void Animator::CopyState(const Component& original) {
    // The copied nodes stand in the original's pose, which must not be taken for their rest.
    const std::vector<Target>& models = static_cast<const Animator&>(original).targets;
    for (std::size_t i = 0; i < std::min(targets.size(), models.size()); ++i) {
        // Takes over the rest and written values but keeps its own node. If the original rests at
        // 10 and was moved to 15, the copy finds its node at 15, matches that with `written` and
        // still rests at 10.
        const Ref<Node> node = targets[i].node;
        targets[i] = models[i];
        targets[i].node = node;
    }
}

void Animator::WhenEnabled() {
    ApplyPoses();
}

void Animator::WhenDisabled() {
    Rewind();
}

void Animator::WhenClipStarted() {
    // Otherwise the pose waits for WhenEnabled.
    if (IsRunning())
        ApplyPoses();
}

void Animator::EachFrame() {
    if (!IsPlaying() && !IsBlending())
        return;
    Advance();
    if (IsRunning())
        ApplyPoses();
}

void Animator::ApplyPoses() {
    for (Target& target : targets) {
        if (!target.node)
            continue;
        Pose pose = current.clip ? current.clip->PoseOf(target.id, current.time, target.restPose) : target.restPose;
        if (IsBlending()) {
            const Pose before = previous.clip->PoseOf(target.id, previous.time, target.restPose);
            // Stops before Shown, which is on or off and comes from the current pose alone. From 8
            // to 0 at a blend of 0.25 gives 6.
            for (int channel = 0; channel < Pose::Shown; ++channel)
                pose.values[channel] = Lerp(before.values[channel], pose.values[channel], blend);
        }
        Apply(target, pose);
    }
}

void Animator::Apply(Target& target, const Pose& pose) {
    Node& node = *target.node;
    const auto& moves = target.channels;
    // A Nudgeable gets the offset alone. Any other node resting at 100 with an offset of 5 is put
    // at 105; if it is found at 105 next time, 100 remains its rest, but if code has moved it to
    // 200, that becomes the rest.
    if (moves[Pose::X] || moves[Pose::Y]) {
        if (auto* positioner = node.TryGet<Nudgeable>())
            positioner->SetNudge(pose.Offset());
        else
            node.SetPosition(target.position.written = target.position.RestGiven(node.Position()) + pose.Offset());
    }
    if (moves[Pose::Angle])
        node.SetRotation(target.rotation.written =
                             target.rotation.RestGiven(node.Rotation()) + pose.values[Pose::Angle]);
    // Multiplied rather than added, so a pose scale of 1 leaves the node at its rest.
    if (moves[Pose::ScaleX] || moves[Pose::ScaleY])
        node.SetScale(target.scale.written = target.scale.RestGiven(node.Scale()) * pose.Scale());
    // Alpha has no rest record: the pose's value is set outright, clamped because an ease may
    // overshoot.
    if (moves[Pose::Alpha])
        Fadable::SetAlphaOf(node, Clamp01(pose.values[Pose::Alpha]));
    if (moves[Pose::Shown])
        node.SetActive(pose.values[Pose::Shown] > 0);
}

} // namespace kestrun
