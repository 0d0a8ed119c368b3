/*
 * Reads animation data from resources on first request and answers from maps after that. Cut-outs
 * that name the same rig share one Rig, as LoadRig keeps its own map. Callers get references into
 * a std::map, which stay valid while entries are added, and nothing here removes any.
 */
#include "engine/animation/Animations.h"

#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Element.h"

namespace kestrun {
namespace {

Element ReadXml(const std::string& file) {
    return Element::Parse(Use<Resources>().Read(file), file);
}

} // namespace

const Cutout& Animations::LoadCutout(std::string_view path) {
    if (const auto found = cutouts.find(path); found != cutouts.end())
        return found->second;

    const Element source = ReadXml(std::string(path) + ".cutout");
    // Keeps a pointer to the rig in its map, not a copy.
    Cutout cutout{&LoadRig(source.Get("rig")), ParseFloat(source.Get("size", "1")), {}, {}};
    for (const Element& piece : source.children) {
        const Picture picture = Picture::Load(piece.Get("picture"));
        cutout.pieces.push_back({cutout.rig->BoneIndex(piece.Get("bone")), picture});
        cutout.bounds = cutout.bounds.Including(picture.Bounds().min).Including(picture.Bounds().max);
    }
    // Stored once complete, so a file that throws halfway leaves no entry behind.
    return cutouts.emplace(path, std::move(cutout)).first->second;
}

const std::vector<Clip>& Animations::ClipsOf(const Element& element) {
    // The clips are parsed only if the element's address is not yet known.
    const auto found = templateClips.find(&element);
    return (found != templateClips.end() ? found : templateClips.emplace(&element, Clip::ReadAll(element)).first)
        ->second;
}

const Rig& Animations::LoadRig(const std::string& path) {
    const auto found = rigs.find(path);
    return (found != rigs.end() ? found : rigs.emplace(path, ReadXml(path + ".rig")).first)->second;
}

} // namespace kestrun
