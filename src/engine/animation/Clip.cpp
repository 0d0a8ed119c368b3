/*
 * Turns `<clip>` elements into clips and works out their poses. `Clip::ReadAll` hands each one to
 * `ReadClip`, which reads the clip's own attributes first, because the curves in `ReadTracks` need
 * its length to space their keys. Anything the reader does not know throws, whether a tag, an ease
 * or an attribute. `PoseOf` then lays the values of the matching tracks over a rest pose.
 */
#include "engine/animation/Clip.h"

#include "engine/base/Strings.h"
#include "engine/scene/Element.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kestrun {
namespace {

// "scale" stands here twice, so that one attribute makes two tracks. The order matters: `PoseOf`
// lets a later track overwrite an earlier one, so scale="2" with scaleX="3" on one track gives 3
// across and 2 upwards.
constexpr std::pair<std::string_view, Pose::Channel> channelNames[] = {
    {"x", Pose::X},          {"y", Pose::Y},           {"angle", Pose::Angle},   {"scale", Pose::ScaleX},
    {"scale", Pose::ScaleY}, {"scaleX", Pose::ScaleX}, {"scaleY", Pose::ScaleY}, {"alpha", Pose::Alpha},
    {"flash", Pose::Flash},  {"shown", Pose::Shown}};

constexpr std::pair<std::string_view, Ease> easeNames[] = {{"smooth", Ease::InOutSine},
                                                           {"linear", Ease::Linear},
                                                           {"in", Ease::InQuad},
                                                           {"out", Ease::OutCubic},
                                                           {"back", Ease::OutBack}};

Ease ReadEase(const Element& track) {
    const std::string word = track.Get("ease", "smooth");
    for (const auto& [name, ease] : easeNames) {
        if (name == word)
            return ease;
    }
    throw std::invalid_argument(fmt::format("ease cannot be \"{}\"", word));
}

// Must run after all reads of the element, since an attribute not yet marked as read counts as a
// mistake.
void RefuseUnread(const Element& element) {
    for (const auto& attribute : element.attributes) {
        if (!attribute.wasRead)
            throw std::invalid_argument(fmt::format("a {} has no attribute \"{}\"", element.tag, attribute.name));
    }
}

void ReadTracks(Clip& clip, const Element& track) {
    const std::string target = track.Get("target", ".");
    const Ease ease = ReadEase(track);
    for (const auto& [name, channel] : channelNames) {
        if (const std::string* keys = track.Find(name))
            clip.tracks.push_back({target, channel, Curve::Parse(*keys, clip.length, ease)});
    }
}

Clip ReadClip(const Element& element) {
    Clip clip{element.Get("name"), ParseFloat(element.Get("length")), element.Get("loop") == "true", {}, {}};
    // Later code divides by the length, and `Rig` needs at least one step in each clip.
    if (clip.length <= 0)
        throw std::invalid_argument("a clip needs a length above zero");
    RefuseUnread(element);
    for (const Element& child : element.children) {
        if (child.tag == "track")
            ReadTracks(clip, child);
        else if (child.tag == "event")
            clip.events.push_back({ParseFloat(child.Get("time")), child.Get("name")});
        else
            throw std::invalid_argument(fmt::format("a clip holds no <{}>", child.tag));
        RefuseUnread(child);
    }
    // `ClipPlayer` walks the events with an index and stops at the first that is still to come, so
    // they must be in order. Events at the same time keep their order in the source.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    return clip;
}

} // namespace

std::vector<Clip> Clip::ReadAll(const Element& parent) {
    std::vector<Clip> clips;
    for (const Element& child : parent.children) {
        try {
            if (child.tag == "clip")
                clips.push_back(ReadClip(child));
        } catch (const std::invalid_argument& failure) {
            // Puts the place of the clip in front of the message, which the readers below don't
            // know.
            throw std::invalid_argument(fmt::format("{}: {}", child.where, failure.what()));
        }
    }
    return clips;
}

Pose Clip::PoseOf(std::string_view target, float time, Pose rest) const {
    for (const Track& track : tracks) {
        // `Shown` is held from key to key, because easing it would give values between hidden and
        // visible.
        if (track.target == target)
            rest.values[track.channel] = track.channel == Pose::Shown ? track.curve.HeldAt(time) : track.curve.At(time);
    }
    return rest;
}

} // namespace kestrun
