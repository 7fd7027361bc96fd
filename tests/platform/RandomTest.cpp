// RandomRange: the range rule, seeded repeatability and scripted draws.

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

TEST(RandomRange, HighIsExcludedAndEqualBoundsYieldLow) {
    SeedRandom(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(RandomRange(0, 4));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(RandomRange(0, 0), 0);
    EXPECT_EQ(RandomRange(7, 7), 7);
    EXPECT_EQ(RandomRange(-3, -2), -3);
}

TEST(RandomRange, SameSeedSameDraws) {
    RandomSource a(42);
    RandomSource b(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Range(-50, 1000), b.Range(-50, 1000));
    }
    // Pinned so that a change of the generator or of the mapping shows: every
    // toolchain must give a seeded game the same questions.
    RandomSource pinned(2024);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
        draws.push_back(pinned.Range(0, 1000));
    }
    EXPECT_EQ(draws, (std::vector<int>{55, 782, 72, 159, 773}));
}

TEST(ScriptedDraws, ReplaceTheSourceAndCheckEachDrawFits) {
    {
        ScriptedDraws script({3, 0});
        EXPECT_EQ(RandomRange(0, 4), 3);
        EXPECT_EQ(RandomRange(0, 0), 0);
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_THROW(RandomRange(0, 4), std::logic_error);
    }
    {
        ScriptedDraws script({4});
        EXPECT_THROW(RandomRange(0, 4), std::logic_error);  // 4 is outside 0..3
    }
}

}  // namespace
}  // namespace platform
