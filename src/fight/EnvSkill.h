#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kestrun {

/// A rule that a level adds to its map. Its values go by their position after the name, from 1.
struct EnvSkill {
    /// Gems vanish after value 1 seconds.
    static constexpr std::string_view gemLifetime = "601";
    /// Elites and bosses are fought inside a fence: shape, size, spacing and the template of a piece.
    static constexpr std::string_view barrier = "602";
    /// A circle of light shrinks from scale 1 to scale 2 as the level goes on.
    static constexpr std::string_view darkness = "603";

    using Map = std::map<std::string, EnvSkill, std::less<>>;
    /// Reads a cell such as "601,8;603,1.5,1".
    static Map Parse(std::string_view lvSkill);

    std::string strSkillName;
    std::map<int, float> dicFValue;
    /// The values that are no numbers.
    std::map<int, std::string> dicSTRValue;
};

} // namespace kestrun
