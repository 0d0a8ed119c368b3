#pragma once

#include <string>
#include <utility>

namespace kestrun {

/// What a patrol yields of one material, and what the patrolling heroes' skills and forces add to it.
struct ResourcesAddCfg {
    ResourcesAddCfg() = default;
    ResourcesAddCfg(std::string id, int num) : id(std::move(id)), num(num) {}

    std::string id;
    int num = 0;
    float skillAddRate = 0;
    int skillAddFixed = 0;
    float forceAddRate = 0;
    int forceAddFixed = 0;
};

} // namespace kestrun
