#include "engine/render/Svg.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using ArtTest = AppTest;

constexpr int side = 256;

/// The share of a tile's edge at which the tile beside it, or below it, goes on in a visibly different colour.
float BrokenShare(const Bitmap& tile, bool sideways) {
    int broken = 0;
    for (int i = 0; i < side; ++i) {
        const Pixel a = sideways ? tile.At(0, i) : tile.At(i, 0);
        const Pixel b = sideways ? tile.At(side - 1, i) : tile.At(i, side - 1);
        broken += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) > 9;
    }
    return static_cast<float>(broken) / side;
}

TEST_F(ArtTest, GroundsAndRoadsJoinThemselves) {
    int tiles = 0;
    for (const std::string& file : Use<Resources>().List("Maps")) {
        const bool isRoad = file.ends_with("/road.svg");
        if (!isRoad && !file.ends_with("/ground.svg"))
            continue;
        ++tiles;
        const Bitmap tile = Svg(Use<Resources>().Read(file)).Rasterise(side, side);
        EXPECT_LT(BrokenShare(tile, true), 0.12f) << file;
        EXPECT_LT(isRoad ? 0 : BrokenShare(tile, false), 0.12f) << file;
    }
    EXPECT_GT(tiles, 0);
}

} // namespace
} // namespace kestrun
