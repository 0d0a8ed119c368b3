/*
 * Feeds the clock one frame that is far too long and one that is negative, and compares scaled
 * with unscaled time.
 */
#include "engine/app/Time.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using FrameTimeTest = AppTest;

TEST_F(FrameTimeTest, ALongFrameCountsAsAThirdOfASecondAndTheScaleSparesUnscaledTime) {
    Time::SetScale(0.5f);
    Step(1, 5);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.f / 3);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 6);
    // A negative frame counts as zero, so both sums stay where the first frame left them.
    Step(1, -1);
    EXPECT_EQ(Time::UnscaledDelta(), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(Time::UnscaledElapsed()), 1.f / 3);
    EXPECT_FLOAT_EQ(static_cast<float>(Time::Elapsed()), 1.f / 6);
}

} // namespace
} // namespace kestrun
