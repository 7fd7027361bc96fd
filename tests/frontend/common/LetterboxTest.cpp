// The view in outputs of every size: it takes the window's shape, so it fills the output
// whole; an output of another shape (a resize the view has not caught up with) leaves a
// centred margin, and presses there go nowhere.

#include "frontend/common/Letterbox.h"

#include <gtest/gtest.h>

namespace mathquiz::frontend {
namespace {

using platform::View;
using platform::ViewOfWindow;

TEST(LetterboxTest, TheViewOfAWindowFillsItsOutput) {
    struct Case {
        int width, height;  // pixels, here also points
        float scale;        // pixels per unit
    };
    const Case cases[] = {
        {540, 960, 0.5f},    // the default window
        {1920, 1080, 1.0f},  // landscape
        {320, 568, 0.5f},    // the smallest phone
        {2560, 1600, 1600.0f / 1080.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const View view = ViewOfWindow(static_cast<float>(c.width), static_cast<float>(c.height));
        const Letterbox box = FitView(view, c.width, c.height);
        EXPECT_NEAR(box.x, 0.0f, 1e-3f);
        EXPECT_NEAR(box.y, 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_NEAR(box.width(), static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(box.height(), static_cast<float>(c.height), 1e-2f);
    }
}

TEST(LetterboxTest, MapsPixelsToTheViewAndBack) {
    const Letterbox box = FitView(ViewOfWindow(1920, 1080), 1920, 1080);
    const auto centre = box.ToCanvas(960.0f, 540.0f);
    ASSERT_TRUE(centre.has_value());
    EXPECT_FLOAT_EQ(centre->x, 960.0f);
    EXPECT_FLOAT_EQ(centre->y, 540.0f);
    const platform::Vec2 back = box.ToOutput(*centre);
    EXPECT_FLOAT_EQ(back.x, 960.0f);
    EXPECT_FLOAT_EQ(back.y, 540.0f);
}

TEST(LetterboxTest, AViewOfAnotherShapeIsCentredAndItsMarginIsNowhere) {
    const Letterbox wide = FitView(View{}, 1920, 1080);  // a portrait view, not caught up yet
    EXPECT_FLOAT_EQ(wide.scale, 0.5625f);
    EXPECT_FLOAT_EQ(wide.x, 656.25f);
    EXPECT_FALSE(wide.ToCanvas(10.0f, 540.0f));                 // left margin
    EXPECT_FALSE(wide.ToCanvas(wide.x + wide.width(), 10.0f));  // just past the right edge
    EXPECT_TRUE(wide.ToCanvas(wide.x, 0.0f));
    EXPECT_FALSE(FitView(View{}, 0, 0).ToCanvas(0.0f, 0.0f));  // a window of no size
}

}  // namespace
}  // namespace mathquiz::frontend
