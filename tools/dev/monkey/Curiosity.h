#pragma once

#include "engine/app/Random.h"

#include <map>
#include <string>

namespace kestrun {

class Node;

auto AnyOf(const auto& choices, RandomStream& chance) {
    return choices[chance.Range(0, static_cast<int>(std::size(choices)))];
}

/// Chooses what the monkey taps. An even choice would mostly close windows and pick list cells, so it prefers what it
/// has tried least, counts the cells of a list as one thing, and is slow to leave. Keep one for a whole run.
class Curiosity {
public:
    enum class Mood { Exploring, Leaving };

    explicit Curiosity(RandomStream& chance) : chance(chance) {}

    /// Null if a tap can reach nothing.
    Ref<Node> Choose(Mood mood);

private:
    RandomStream& chance;
    /// By the node's path.
    std::map<std::string, int> timesChosen;
};

} // namespace kestrun
