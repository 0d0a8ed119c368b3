#pragma once

#include "frame/LanguageMgr.h"

namespace kestrun {

/// "Lv.12", for a hero or a skill piece.
inline std::string LevelText(int level) {
    constexpr int levelText = 125;
    return LanguageMgr::Format(levelText, level);
}

} // namespace kestrun
