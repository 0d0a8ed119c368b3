#pragma once

#include <filesystem>

namespace kestrun {

/// A sound file and its length. The mixer owns it, for the life of the app; only a sound device reads the samples.
struct AudioClip {
    std::filesystem::path file;
    float seconds = 0;

    /// Throws unless the file is a WAV file with the plain 44-byte header, as the build writes them.
    static AudioClip Read(const std::filesystem::path& file);
};

} // namespace kestrun
