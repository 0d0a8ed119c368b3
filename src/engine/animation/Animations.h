#pragma once

#include "engine/animation/Cutout.h"
#include "engine/app/Random.h"

#include <map>

namespace kestrun {

/// Reads rigs, cut-outs and the clips of templates once, and keeps them for the life of the app.
class Animations final : public Service {
public:
    /// `path` is a resource path without ".cutout". A missing or faulty file throws.
    const Cutout& LoadCutout(std::string_view path);
    /// The clips of an element of a template.
    const std::vector<Clip>& ClipsOf(const Element& element);

    /// Chance for what is only seen, kept apart so that effects never change the game.
    RandomStream random{1};

private:
    const Rig& LoadRig(const std::string& path);

    std::map<std::string, Rig, std::less<>> rigs;
    std::map<std::string, Cutout, std::less<>> cutouts;
    /// `Templates` never lets go of an element, so its address names it.
    std::map<const Element*, std::vector<Clip>> templateClips;
};

} // namespace kestrun
