#pragma once
// Where the view sits in an output of pixels: scaled to fit whole and centred. The view
// takes the window's shape, so it fills the output; only an output whose shape the view
// has not caught up with yet (a window in the middle of a resize) leaves a margin, which
// the walk paints in the screen's background. Everything here is in output pixels; a
// high-DPI window has more pixels than window points, and events in points are first
// brought to pixels.

#include <optional>

#include "platform/Geometry.h"
#include "platform/View.h"

namespace mathquiz::frontend {

struct Letterbox {
    float x = 0.0f;              // left edge of the view, in output pixels
    float y = 0.0f;              // top edge of the view, in output pixels
    float scale = 1.0f;          // output pixels per unit
    float viewWidth = 1080.0f;   // units
    float viewHeight = 1920.0f;  // units

    // The view's point drawn at an output pixel, or nothing outside the view.
    std::optional<platform::Vec2> ToCanvas(float px, float py) const;
    // The output pixel at which a point of the view is drawn.
    platform::Vec2 ToOutput(platform::Vec2 canvas) const;
    float width() const { return viewWidth * scale; }
    float height() const { return viewHeight * scale; }
};

// The largest whole view of that size in an output of that many pixels.
Letterbox FitView(const platform::View& view, int outputWidth, int outputHeight);

}  // namespace mathquiz::frontend
