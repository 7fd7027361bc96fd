// The view's size in units for windows of every size: two units per CSS pixel on the
// short side, kept between 640 and 1080 units, and the long side in proportion.

#include "platform/View.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ViewTest, TheShortSideIsTwoUnitsPerCssPixelWithinItsLimits) {
    struct Case {
        float cssWidth, cssHeight;
        float width, height, cssPerUnit;
    };
    const Case cases[] = {
        {540, 960, 1080, 1920, 0.5f},    // the default window: today's portrait view
        {1080, 1920, 1080, 1920, 1.0f},  // the same shape larger: the same layout grown
        {320, 568, 640, 1136, 0.5f},     // the smallest phone
        {390, 844, 780, 1688, 0.5f},     // a tall phone
        {844, 390, 1688, 780, 0.5f},     // the same phone held sideways
        {820, 1180, 1080, 1180 * 1080.0f / 820, 820 / 1080.0f},  // a tablet
        {2560, 1600, 1728, 1080, 1600 / 1080.0f},                // a large screen
        {200, 300, 640, 960, 200 / 640.0f},  // smaller than the layouts are made for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cssWidth << " x " << c.cssHeight);
        const View view = ViewOfWindow(c.cssWidth, c.cssHeight);
        EXPECT_FLOAT_EQ(view.width, c.width);
        EXPECT_FLOAT_EQ(view.height, c.height);
        EXPECT_FLOAT_EQ(view.cssPerUnit, c.cssPerUnit);
    }
}

TEST(ViewTest, AWindowOfNoAreaIsTheSmallestSquare) {
    for (const auto& [w, h] : {std::pair{0.0f, 0.0f}, {-5.0f, 100.0f}, {1.0f / 0.0f, 10.0f}}) {
        const View view = ViewOfWindow(w, h);
        EXPECT_FLOAT_EQ(view.width, kLeastShortSide);
        EXPECT_FLOAT_EQ(view.height, kLeastShortSide);
    }
}

}  // namespace
}  // namespace platform
