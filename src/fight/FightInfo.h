#pragma once

#include "frame/Singleton.h"

#include <string>

namespace kestrun {

/// The level to fight. The main page and the offer to resume set it before the fight's scene is entered.
class FightInfo final : public Singleton<FightInfo> {
public:
    static const std::string& LevelID() { return Instance().strFightLevelID; }

    std::string strFightLevelID = "L01001001";
};

} // namespace kestrun
