#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace kestrun {

struct GenerateMonsterInfo;

/// The bounds of the map, which is centred on the origin.
struct MapShape {
    /// As the `mapType` column numbers them.
    enum class Kind { Endless, VerticalStrip, HorizontalStrip, Closed };

    /// The nearest place on the map where a monster may stand.
    Vec2 GetFinalPos(Vec2 pos) const;

    Kind kind = Kind::Endless;
    float fMapW = 0;
    float fMapH = 0;
};

/// Works out where one spawn of a batch goes, around where the leader is now.
struct SpawnLayout {
    /// The points of a main wave, in the order by which `outType` numbers them.
    std::vector<Vec2> WavePoints(const GenerateMonsterInfo& gmi) const;
    /// Where group number `group` of a timed batch starts.
    Vec2 GroupCentre(const GenerateMonsterInfo& gmi, int group) const;
    /// Where elite or boss number `index` is summoned.
    Vec2 SummonPoint(const GenerateMonsterInfo& gmi, int index) const;

    MapShape map;
    Vec2 leader;
    Vec2 leaderForward{1, 0};
};

} // namespace kestrun
