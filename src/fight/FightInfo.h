#pragma once

#include "frame/Singleton.h"

#include <string>

namespace kestrun {

/// The level to fight. The main page and the offer to resume set it before the fight's scene is entered.
class FightInfo final : public Singleton<FightInfo> {
public:
    static const std::string& LevelID() { return Instance().strFightLevelID; }

    /// Where a new player is led straight from the loading screen.
    static constexpr const char* firstLevel = "L01001001";

    std::string strFightLevelID = firstLevel;
};

} // namespace kestrun
