/*
 * Checks the vector helpers where a division by a length near zero would go wrong.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(Math, AVectorWithoutADirectionNormalisesToZero) {
    for (const Vec2 vector : {Vec2{}, Vec2{1e-7f, -1e-7f}})
        EXPECT_EQ(vector.Normalized(), Vec2{});
    EXPECT_FLOAT_EQ((Vec2{3, -4}.Normalized()).Length(), 1);
    EXPECT_EQ(MoveTowards({1, 1}, {1, 1}, 0.5f), (Vec2{1, 1}));
    // A step longer than the way ends on the target, not beyond it.
    EXPECT_EQ(MoveTowards({}, {0, 2}, 5), (Vec2{0, 2}));
}

} // namespace
} // namespace kestrun
