// The floats of a state answer: the shortest decimal that reads back as the same float.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/common/StateJson.h"

namespace mathquiz::frontend {
namespace {

TEST(ShortestDecimalTest, WritesTheShortDecimalOfCommonFloats) {
    // The expected values are doubles because the result is one: 11.7f merely widened is about
    // 11.6999998, which does not equal 11.7. A third needs eight digits, 0.33333334, before it
    // reads back as the same float.
    const struct {
        float value;
        double written;
    } cases[] = {{11.7f, 11.7},     {0.1f, 0.1},   {-2.5f, -2.5},
                 {1080.0f, 1080.0}, {0.0f, 0.0},   {1.0f / 3, 0.33333334},
                 {0.0001f, 0.0001}, {1e10f, 1e10}, {16777216.0f, 16777216.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestDecimal(c.value), c.written) << c.value;
    }
}

TEST(ShortestDecimalTest, EveryFloatReadsBackAsItself) {
    const float cases[] = {std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(),
                           1e-20f,
                           3.4e30f,
                           0.3f,
                           123456.789f};
    for (const float value : cases) {
        EXPECT_EQ(static_cast<float>(ShortestDecimal(value)), value) << value;
    }
    // About 5,400 values on both sides of zero. ASSERT ends the test at the first mismatch instead
    // of printing thousands.
    for (float value = -1000.0f; value < 1000.0f; value += 0.37f) {
        ASSERT_EQ(static_cast<float>(ShortestDecimal(value)), value) << value;
    }
    // Equality cannot test these two: -0.0f equals 0.0f, and a NaN does not equal even itself.
    EXPECT_TRUE(std::signbit(ShortestDecimal(-0.0f)));
    EXPECT_TRUE(std::isnan(ShortestDecimal(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace mathquiz::frontend
