/*
 * Checks the geometry of spawning without running a fight: where the points of a wave lie, where
 * summons and groups appear, how a position is held on the map and where a barrier's posts stand.
 * Layouts are built from a map shape, the leader's position and sometimes a direction, and their
 * points are compared in order with points worked out by hand. The leader stands at {1, 2}, off
 * the centre, so that a mix-up of leader and map centre shows.
 */
#include "fight/waves/SpawnLayout.h"

#include "fight/actors/ActorTest.h"
#include "fight/waves/ArenaBarrier.h"
#include "fight/waves/GenerateMonsterInfo.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using enum GenerateMonsterInfo::Site;
using enum MapShape::Kind;
using SpawnLayoutTest = AppTest;

// The points lie 10 from the leader; length matters for lines, and a gap is a stretch to be left
// free.
GenerateMonsterInfo Batch(GenerateMonsterInfo::Site site, int points, float length = 0,
                          std::optional<GenerateMonsterInfo::Gap> gap = {}) {
    GenerateMonsterInfo gmi;
    gmi.iFlushCondition = site;
    gmi.iAngle = points;
    gmi.fGenerateDistan = 10;
    gmi.fGenerateDistanExtra = length;
    gmi.gap = gap;
    return gmi;
}

void ExpectPoints(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
    // Stops here on a different count, because the loop would read past the end of the shorter
    // list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_THAT(actual[i], IsNear(expected[i])) << "point " << i << " is at " << actual[i].x << ", " << actual[i].y;
}

TEST_F(SpawnLayoutTest, LaysMainWavesAroundTheLeader) {
    struct Case {
        const char* what;
        GenerateMonsterInfo batch;
        MapShape map;
        std::vector<Vec2> points;
    };
    // A full ring starts above the leader and runs clockwise. With a gap from 0 to 180 degrees,
    // three points share the other half, both ends included: 180, 270 and 360. Lines get half the
    // count each, so 5 gives two per line and 1 gives none. Along a line of 6, two points are 6 /
    // 2 = 3 apart, at x 1 and 4. On the strips, 9 / 2 = 4.5 and 3 / 2 = 1.5 come out as steps of 4
    // and 2.
    const Case cases[] = {
        {"ring", Batch(Ring, 4), {}, {{1, 12}, {11, 2}, {1, -8}, {-9, 2}}},
        {"arc", Batch(Ring, 3, 0, {{0, 180}}), {}, {{1, -8}, {-9, 2}, {1, 12}}},
        {"arc of one", Batch(Ring, 1, 0, {{0, 90}}), {}, {{11, 2}}},
        {"an odd count loses a point",
         Batch(AboveAndBelow, 5, 6),
         {Closed, 40, 40},
         {{1, 12}, {4, 12}, {1, -8}, {4, -8}}},
        {"centred on a strip",
         Batch(AboveAndBelow, 4, 9),
         {VerticalStrip, 6, 0},
         {{-3, 12}, {1, 12}, {-3, -8}, {1, -8}}},
        {"a short line starts at the strip's edge",
         Batch(AboveAndBelow, 4, 3),
         {VerticalStrip, 6, 0},
         {{-3, 12}, {-1, 12}, {-3, -8}, {-1, -8}}},
        {"centred on a lying strip",
         Batch(LeftAndRight, 4, 9),
         {HorizontalStrip, 0, 6},
         {{11, -3}, {11, 1}, {-9, -3}, {-9, 1}}},
        {"a gap is leapt",
         Batch(AboveAndBelow, 4, 5, {{1, 3}}),
         {Closed, 40, 40},
         {{1, 12}, {5, 12}, {2, -8}, {4, -8}}},
        {"all sides", Batch(AllSides, 2, 5), {Closed, 40, 40}, {{1, 12}, {1, -8}, {11, 2}, {-9, 2}}},
        {"all sides of one", Batch(AllSides, 1, 5), {Closed, 40, 40}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPoints(SpawnLayout{c.map, {1, 2}}.WavePoints(c.batch), c.points);
    }
}

TEST_F(SpawnLayoutTest, SummonsAndGroupsStartAheadOfTheLeader) {
    // The leader faces left, so point 0 is at {-9, 2} and the next ones follow clockwise. A ring
    // of no points falls back to the place straight ahead.
    const SpawnLayout plain{{}, {1, 2}, {-1, 0}};
    const GenerateMonsterInfo four = Batch(Ring, 4);
    ExpectPoints({plain.SummonPoint(four, 0), plain.SummonPoint(four, 1), plain.GroupCentre(four, 2),
                  plain.SummonPoint(Batch(Ring, 0), 3)},
                 {{-9, 2}, {1, 12}, {11, 2}, {-9, 2}});

    const SpawnLayout strip{{VerticalStrip, 6, 0}, {1, 2}, {0, 1}};
    // On a strip the point lies on its middle line, x 0, and not at the leader's x of 1.
    EXPECT_THAT(strip.SummonPoint(four, 0), IsNear({0, 12}));
    EXPECT_THAT(strip.GroupCentre(Batch(AboveAndBelow, 1), 0), testing::AnyOf(IsNear({0, 12}), IsNear({0, -8})));
}

TEST_F(SpawnLayoutTest, KeepsMonstersOnTheMap) {
    // The half sizes are 10 and 5. A strip limits one axis to them; a closed map keeps one unit
    // further in on both, which gives {9, -4}.
    const auto place = [](MapShape::Kind kind) { return MapShape{kind, 20, 10}.GetFinalPos({15, -15}); };
    ExpectPoints({place(Endless), place(VerticalStrip), place(HorizontalStrip), place(Closed)},
                 {{15, -15}, {10, -15}, {15, -5}, {9, -4}});
}

TEST_F(SpawnLayoutTest, BarrierTakesItsShape) {
    const auto posts = [](const char* values, MapShape map = {}) {
        return ArenaBarrier::Posts(EnvSkill::Parse(values).at("602"), map, {1, 2});
    };
    // Four sides of 10 with a post every 2 have 10 / 2 + 1 = 6 posts each, 24 in all; the last
    // stands at the corner {1 + 5, 2 + 5}.
    EXPECT_EQ(posts("602,1,10,2").size(), 24u);
    EXPECT_THAT(posts("602,1,10,2").back().position, IsNear({6, 7}));
    // For the circle the last number is an angle: 360 / 30 = 12 posts.
    EXPECT_EQ(posts("602,0,8,30").size(), 12u);
    EXPECT_THAT(posts("602,0,8,30")[0], testing::FieldsAre(IsNear({1, 10}), 180));
    // The fence crosses the strip half of 10 from the leader: at y 2 + 5 = 7 here, at x 1 - 5 = -4
    // below.
    EXPECT_THAT(posts("602,3,10,1", {VerticalStrip, 7, 0})[0], testing::FieldsAre(IsNear({-5, 7}), 0));
    EXPECT_THAT(posts("602,2,10,1", {HorizontalStrip, 0, 7})[0], testing::FieldsAre(IsNear({-4, -5}), 90));
    EXPECT_TRUE(posts("602,4,10,1").empty());
}

} // namespace
} // namespace kestrun
