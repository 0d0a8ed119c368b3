/*
 * Walks the scene's nodes to find its sound sources and tells which clips are playing, so that
 * tests can check sound without hearing it.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Scene.h"

namespace kestrun {

inline std::vector<SoundSource*> SoundSources() {
    std::vector<SoundSource*> sources;
    Use<Scene>().Top().Visit([&](Node& node) {
        for (const auto& component : node.Components()) {
            if (auto* source = dynamic_cast<SoundSource*>(component.get()))
                sources.push_back(source);
        }
    });
    return sources;
}

/// The clip of each source that is playing, by name.
inline std::vector<std::string> PlayingSounds() {
    std::vector<std::string> names;
    // Two sources that play the same clip give its name twice. The stem leaves out folder and
    // extension.
    for (const SoundSource* source : SoundSources()) {
        if (source->IsPlaying())
            names.push_back(source->Clip()->file.stem());
    }
    return names;
}

} // namespace kestrun
