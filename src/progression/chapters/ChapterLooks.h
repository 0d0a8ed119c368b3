#pragma once

#include <string>

namespace kestrun {

enum class mapType;

/// How chapters and their levels are named and pictured. Both count from 1.
class ChapterLooks {
public:
    ChapterLooks() = delete;

    static std::string Name(int chapter);
    /// A cell of the map of the chapter's first level, such as the path of a picture.
    static const std::string& OfMap(int chapter, mapType column);

    /// The level's name within any chapter, in its colour.
    static std::string LevelName(int level);
    /// The text of this id, filled in with the level's colour code and its name.
    static std::string AboutLevel(int textId, int level);
};

} // namespace kestrun
