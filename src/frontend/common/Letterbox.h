#pragma once
// Where the portrait canvas sits in a window of any shape: scaled to fit whole and
// centred, with bars on the two sides that are left over. Everything here is in output
// pixels; a high-DPI window has more pixels than window points, and events in points
// are first brought to pixels.

#include <optional>

#include "platform/Geometry.h"

namespace mathquiz::frontend {

struct Letterbox {
    float x = 0.0f;      // left edge of the canvas, in output pixels
    float y = 0.0f;      // top edge of the canvas, in output pixels
    float scale = 1.0f;  // output pixels per canvas unit

    // The canvas point drawn at an output pixel, or nothing when the pixel lies in a bar.
    std::optional<platform::Vec2> ToCanvas(float px, float py) const;
    // The output pixel at which a canvas point is drawn.
    platform::Vec2 ToOutput(platform::Vec2 canvas) const;
    float width() const { return platform::kCanvasWidth * scale; }
    float height() const { return platform::kCanvasHeight * scale; }
};

// The largest whole view of the canvas in an output of that many pixels.
Letterbox FitCanvas(int outputWidth, int outputHeight);

}  // namespace mathquiz::frontend
