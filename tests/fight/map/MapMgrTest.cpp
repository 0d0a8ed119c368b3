/*
 * Checks the ground of a fight: tiles that follow the camera, borders, mirrored and continuous
 * pictures, the opening gems and the arrows towards far chests. Tests in a running fight move the
 * leader with JumpTo, which waits for the camera before the map is generated again, and then count
 * the active components in the scene. The remaining ones call the tile and arrow arithmetic
 * directly with small numbers.
 */
#include "fight/map/MapMgr.h"
#include "engine/physics/Shape.h"
#include "engine/render/Sprite.h"
#include "fight/actors/ActorKongTou.h"
#include "fight/camera/CameraMgr.h"
#include "fight/camera/ScreenBoder.h"
#include "fight/map/MapItem.h"
#include "fight/pickups/Exp.h"
#include "fight/pickups/ExpMgr.h"
#include "fight/pickups/SpecialBox.h"
#include "fight/pickups/SpecialBoxTipsItem.h"
#include "frame/ObjectPoolMgr.h"
#include "support/FightTest.h"

namespace kestrun {
namespace {

class MapMgrTest : public FightTest {
protected:
    template <class T>
    static std::vector<Ref<T>> Active() {
        std::vector<Ref<T>> found = Use<Scene>().Top().AllInChildren<T>();
        // Components that are switched off stay in the scene tree, so they have to be filtered out
        // before counting.
        std::erase_if(found, [](Ref<T> component) { return !component->IsActive(); });
        return found;
    }
    static bool IsCovered(Vec2 point) {
        return std::ranges::any_of(Active<MapItem>(),
                                   [=](auto tile) { return tile->mapBg->PictureBounds().Contains(point); });
    }
    void JumpTo(Vec2 point) {
        Leader().GetNode().SetPosition(point);
        // The ground follows the camera, which needs this time to catch up with the leader.
        StepSeconds(0.6f);
        MapMgr::Instance().generateMap();
    }
};

TEST_F(MapMgrTest, ThePlainFollowsTheCameraAndRollsEachCellOnce) {
    StartEmptyFight();
    const std::size_t tiles = Active<MapItem>().size();
    EXPECT_EQ(Active<ActorKongTou>().size(), 1u);

    JumpTo({-90, 70});
    const Rect view = ScreenBoder::Instance().View();
    EXPECT_TRUE(IsCovered(view.min) && IsCovered(view.max));
    // The number of tiles stays the same after a long jump, while the new ground brings a second
    // crate.
    EXPECT_EQ(Active<MapItem>().size(), tiles);
    EXPECT_EQ(Active<ActorKongTou>().size(), 2u);

    // Counted before going back, since returning to known ground may remove shapes but must not
    // add any.
    const std::size_t shapes = Active<Shape>().size();
    JumpTo({0.5f, 0.5f});
    EXPECT_LE(Active<Shape>().size(), shapes) << "old ground gets no new obstacles or crates";
}

TEST_F(MapMgrTest, BordersHoldTheLeaderAndTheCameraStopsShortOfThem) {
    for (const auto& [level, endsX, endsY] :
         {std::tuple{"L01005001", true, false}, {"L01008001", false, true}, {"L01004001", true, true}}) {
        SCOPED_TRACE(level);
        StartEmptyFight(level);
        const Vec2 half{MapMgr::Instance().GetMapW() / 2, MapMgr::Instance().GetMapH() / 2};
        for (const Vec2 side : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            // Skips the directions in which this level has no border.
            if (side.x != 0 ? !endsX : !endsY)
                continue;
            const float edge = std::abs(Dot(half, side));
            // Starts one unit inside the border, so that 1.5 seconds of steering surely press the
            // leader against it.
            JumpTo(side * (edge - 1));
            player.SteerFor(side, 1.5f);
            EXPECT_LE(Dot(Leader().Position(), side), edge + 0.5f);
            EXPECT_LT(Dot(CameraMgr::Instance().GetNode().WorldPosition(), side), edge - 2);
        }
        // Ends this fight and lets it wind down before the loop starts the next level.
        Game().EndFight();
        StepSeconds(0.2f);
    }
}

TEST_F(MapMgrTest, TilesAreCentredAndMirrored) {
    // Four tiles of size 2 have their centres at -3, -1, 1 and 3, so the first is at -3. Five
    // begin at -4.
    EXPECT_EQ(MapMgr::calcMapItemPos(4, 2, 0), -3);
    EXPECT_EQ(MapMgr::calcMapItemPos(5, 2, 0), -4);

    MapItem& tile = ObjectPoolMgr::Instance().GetObject(MapItem::poolPath).Get<MapItem>();
    // In these rows an even place is flipped and an odd one is not: "4" at x -3 and y 2 flips y
    // alone. The negative x matters because the remainder of -3 by 2 is -1 in C++, not 1.
    for (const auto& [mirror, x, y, flipX, flipY] : {std::tuple{"4", -3, 2, false, true},
                                                     {"2", -2, 2, true, false},
                                                     {"3", 2, 0, false, true},
                                                     {"1", 2, 2, false, false}}) {
        tile.initBgItem(x, y, {}, mirror);
        EXPECT_EQ(std::pair(tile.mapBg->flipX, tile.mapBg->flipY), std::pair(flipX, flipY)) << mirror;
    }
}

TEST_F(MapMgrTest, NeighbouringTilesShowNeighbouringPartsOfTheGround) {
    MapItem& tile = ObjectPoolMgr::Instance().GetObject(MapItem::poolPath).Get<MapItem>();
    const auto partAt = [&](float x, float y) {
        // The position is set first, because the part of the picture follows from it; the cell
        // passed below stays 0, 0.
        tile.GetNode().SetPosition(Vec2{x, y} * tile.mapBg->size);
        tile.initBgItem(0, 0, Picture::Load("Maps/city/ground"), "1");
        return tile.mapBg->part.value();
    };
    EXPECT_LT(Distance(partAt(0, 0).Centre(), {0.5f, 0.5f}), 1e-4f);
    for (float place = -20; place < 20; place += 0.5f) {
        // Compared exactly, since any difference would be a seam. The remainder turns an end at 1
        // into the 0 at which the next tile begins.
        EXPECT_EQ(std::fmod(partAt(place, 0).max.x, 1.f), partAt(place + 1, 0).min.x) << place;
        EXPECT_EQ(std::fmod(partAt(0, place).max.y, 1.f), partAt(0, place + 1).min.y) << place;
    }
}

TEST_F(MapMgrTest, OpeningGemsLieOutOfReach) {
    StartEmptyFight();
    StepSeconds(1);
    EXPECT_EQ(ExpMgr::Instance().Gems().size(), 8u);
    // The eight gems count as collected from the moment they lie there, 50 each, though none has
    // been picked up.
    EXPECT_EQ(Counters().iCurCollectExp, 8 * 50);
}

TEST_F(MapMgrTest, AnArrowOnTheScreensEdgePointsToAFarChest) {
    // The screen reaches 5 to each side and 10 up and down from its centre.
    const auto edge = [](Vec2 way) { return SpecialBoxTipsItem::EdgePoint({}, way, {5, 10}); };
    // Scaled to the top edge, {2, 40} becomes {0.5, 10}; y is then held at 8. The bottom has no
    // such margin, as the next line shows.
    EXPECT_EQ(edge({2, 40}), (Vec2{0.5f, 8}));
    EXPECT_EQ(edge({-2, -20}), (Vec2{-1, -10}));
    EXPECT_EQ(edge({-20, 8}), (Vec2{-5, 2}));
    // The sides come first: x is cut to 5, y becomes 60 x 5 / 6 = 50, and that is held at 8.
    EXPECT_EQ(edge({6, 60}), (Vec2{5, 8}));
    EXPECT_EQ(edge({4, 9}), std::nullopt);

    StartEmptyFight();
    SpecialBox::Place({30, 0});
    JumpTo({});
    EXPECT_EQ(Active<SpecialBoxTipsItem>().size(), 1u);
    JumpTo({27, 0});
    EXPECT_THAT(Active<SpecialBoxTipsItem>(), testing::IsEmpty());
}

} // namespace
} // namespace kestrun
