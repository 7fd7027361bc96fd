// The canvas in windows of every shape: fitted whole, centred, and presses in the bars
// going nowhere.

#include "frontend/common/Letterbox.h"

#include <gtest/gtest.h>

namespace mathquiz::frontend {
namespace {

struct FitCase {
    int width, height;
    float x, y, scale;
};

TEST(LetterboxTest, FitsTheCanvasWholeAndCentred) {
    const FitCase cases[] = {
        {540, 960, 0.0f, 0.0f, 0.5f},          // the default window: exactly half
        {1080, 1920, 0.0f, 0.0f, 1.0f},        // a high-DPI window of the same shape
        {1920, 1080, 656.25f, 0.0f, 0.5625f},  // landscape: bars left and right
        {540, 1200, 0.0f, 120.0f, 0.5f},       // taller than the canvas: bars top and bottom
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Letterbox box = FitCanvas(c.width, c.height);
        EXPECT_FLOAT_EQ(box.x, c.x);
        EXPECT_FLOAT_EQ(box.y, c.y);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
    }
}

TEST(LetterboxTest, MapsPixelsToCanvasAndBack) {
    const Letterbox box = FitCanvas(1920, 1080);
    const auto centre = box.ToCanvas(960.0f, 540.0f);
    ASSERT_TRUE(centre.has_value());
    EXPECT_FLOAT_EQ(centre->x, 540.0f);
    EXPECT_FLOAT_EQ(centre->y, 960.0f);
    const platform::Vec2 back = box.ToOutput(*centre);
    EXPECT_FLOAT_EQ(back.x, 960.0f);
    EXPECT_FLOAT_EQ(back.y, 540.0f);
    const auto corner = box.ToCanvas(box.x, 0.0f);
    ASSERT_TRUE(corner.has_value());
    EXPECT_FLOAT_EQ(corner->x, 0.0f);
}

TEST(LetterboxTest, BarsAndOutsideAreNowhere) {
    const Letterbox wide = FitCanvas(1920, 1080);
    EXPECT_FALSE(wide.ToCanvas(10.0f, 540.0f));                 // left bar
    EXPECT_FALSE(wide.ToCanvas(1910.0f, 540.0f));               // right bar
    EXPECT_FALSE(wide.ToCanvas(wide.x + wide.width(), 10.0f));  // just past the right edge
    const Letterbox tall = FitCanvas(540, 1200);
    EXPECT_FALSE(tall.ToCanvas(270.0f, 100.0f));  // top bar
    EXPECT_TRUE(tall.ToCanvas(270.0f, 121.0f));
    EXPECT_FALSE(FitCanvas(0, 0).ToCanvas(0.0f, 0.0f));  // a window of no size
}

}  // namespace
}  // namespace mathquiz::frontend
