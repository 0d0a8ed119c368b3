#pragma once

#include "frame/profile/PlayerInfoMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "support/GameTest.h"

namespace kestrun {

/// A `GameTest` with short cuts to progress.
class ProgressionTest : public GameTest {
protected:
    static constexpr std::int64_t hour = 3600, day = 24 * hour;

    /// Wins every level up to this one.
    static void PassUpTo(int chapter, int level) {
        for (int index = 0; index < (chapter - 1) * 5 + level; ++index)
            PlayerInfoMgr::Instance().passLevel("L01", index / 5 + 1, index % 5 + 1);
    }
    /// Gives the new hero's id.
    static std::string AddHero(const std::string& kind, int star = 1) {
        HeroDataMgr::Instance().addHero(kind, ParseInt(HeroConfigInfoMgr::Instance().getQualityByHeroId(kind)), 1,
                                        star);
        return HeroDataMgr::Instance().heroInfos().back()->id;
    }
    static const RedDotData& Dot(redDotConfigKey node) { return *RedDotMgr::Instance().GetRedDotData(node); }
};

} // namespace kestrun
