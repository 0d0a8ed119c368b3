/*
 * Checks the exact overlap and closest-point tests of single outlines first, then uses the overlap
 * test as the measure for the grid. The grid is filled, built once and searched, and must return
 * the same ids as a plain loop over all outlines.
 */
#include "engine/physics/OutlineGrid.h"

#include <gmock/gmock.h>

#include <random>

namespace kestrun {
namespace {

TEST(Outline, TurnedBoxesOverlapByTheirSidesNotTheirBounds) {
    // A bar 10 long and 1 thick along the rising diagonal. Its bounds reach about 3.9 each way and
    // so include (3, -3), which lies 4.2 from its axis.
    const Outline beam = Outline::Box({}, {10, 1}, Vec2::FromAngle(45));
    EXPECT_TRUE(beam.Overlaps(Outline::Circle({3, 3}, 0.1f)));
    EXPECT_FALSE(beam.Overlaps(Outline::Circle({3, -3}, 1)));
    // The box's centre is 1.41 from the beam's axis. Half the beam's thickness plus half the box's
    // diagonal is 1.49 at size 1.4, an overlap, but 1.35 at size 1.2, a gap.
    EXPECT_TRUE(Outline::Box({1, -1}, {1.4f, 1.4f}).Overlaps(beam));
    EXPECT_FALSE(Outline::Box({1, -1}, {1.2f, 1.2f}).Overlaps(beam));
}

TEST(Outline, ClosestPointLiesOnTheEdgeOrIsThePointInside) {
    // The quarter turn swaps the sides: the post spans 0 to 2 in x and -2 to 2 in y.
    const Outline post = Outline::Box({1, 0}, {4, 2}, {0, 1});
    EXPECT_EQ(post.ClosestPoint({9, 9}), (Vec2{2, 2}));
    EXPECT_EQ(post.ClosestPoint({1.5f, 1}), (Vec2{1.5f, 1}));
    EXPECT_EQ(Outline::Circle({1, 0}, 2).ClosestPoint({9, 0}), (Vec2{3, 0}));
    EXPECT_EQ(Outline::Circle({1, 0}, 2).ClosestPoint({1, 0}), (Vec2{1, 0}));
}

TEST(OutlineGrid, FindsWhatAFullSearchFindsAcrossItsSeams) {
    // The fixed seed keeps the outlines and searches the same in each run.
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto anyOutline = [&](float largest) {
        const Vec2 centre{between(-70, 70), between(-70, 70)};
        if (random() % 2)
            return Outline::Circle(centre, between(0, largest));
        return Outline::Box(centre, {between(0, largest), between(0, largest)}, Vec2::FromAngle(between(0, 360)));
    };
    std::vector<Outline> outlines;
    OutlineGrid grid;
    // Each tenth outline may be large, so that some span several cells. Even ids get layer bit 1
    // and odd ids bit 2.
    for (std::uint32_t id = 0; id < 3000; ++id)
        grid.Add(id, outlines.emplace_back(anyOutline(id % 10 ? 1 : 8)), 1u << id % 2);
    grid.Build();

    for (int search = 0; search < 300; ++search) {
        const Outline area = anyOutline(search % 5 ? 4 : 70);
        std::vector<std::uint32_t> expected;
        // Steps by two because the grid is searched with mask 1, which only even ids carry.
        for (std::uint32_t id = 0; id < outlines.size(); id += 2) {
            if (outlines[id].Overlaps(area))
                expected.push_back(id);
        }
        std::vector<std::uint32_t> found;
        grid.ForEachOverlap(area, 1, [&](const OutlineGrid::Entry& entry) { found.push_back(entry.id); });
        // The grid's order is free, but an outline reported twice would still fail the comparison.
        std::ranges::sort(found);
        ASSERT_EQ(found, expected);
    }
}

} // namespace
} // namespace kestrun
