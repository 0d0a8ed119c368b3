/*
 * Checks that values are drawn in proportion to their weights, with and without repeats.
 */
#include "frame/WeightRandom.h"
#include "support/AppTest.h"

namespace kestrun {
namespace {

using WeightRandomTest = AppTest;

TEST_F(WeightRandomTest, DrawsByWeightAndWithoutRepeatsWhenExcluding) {
    WeightRandom<char> picker;
    for (const auto& [value, weight] : {std::pair{'a', 1}, {'b', 1}, {'b', 2}, {'c', 0}})
        picker.AddValue(value, weight);
    // Drawing without repeats needs an earlier Random(), and throws until then.
    EXPECT_THROW(picker.RandomAndExclude(), std::logic_error);
    int hits = 0;
    for (int i = 0; i < 4000; ++i)
        hits += picker.Random() == 'b';
    // The two entries for 'b' add up to 3 of a total weight of 4, hence 3000 of 4000.
    EXPECT_NEAR(hits, 3000, 100);
    // 'b' is excluded as a whole, so the two draws are 'a' and 'b'. 'c' has no weight and is never
    // drawn, which leaves nothing for a third.
    EXPECT_NE(picker.RandomAndExclude(), picker.RandomAndExclude());
    EXPECT_THROW(picker.RandomAndExclude(), std::logic_error);
}

} // namespace
} // namespace kestrun
