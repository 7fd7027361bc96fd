/*
 * FitView derives the scale and margins that ToCanvas and ToOutput then use as inverse mappings.
 */
#include "frontend/common/Letterbox.h"

#include <algorithm>

namespace mathquiz::frontend {

using platform::Vec2;

Letterbox FitView(const platform::View& view, int outputWidth, int outputHeight) {
    Letterbox box;
    box.viewWidth = view.width;
    box.viewHeight = view.height;
    // The negated comparisons also catch NaN sizes. Scale 0 makes ToCanvas return nothing instead
    // of dividing by it.
    if (outputWidth <= 0 || outputHeight <= 0 || !(view.width > 0.0f) || !(view.height > 0.0f)) {
        box.scale = 0.0f;
        return box;
    }
    const float w = static_cast<float>(outputWidth);
    const float h = static_cast<float>(outputHeight);
    box.scale = std::min(w / view.width, h / view.height);
    // A 1080 by 1920 view in 1080 by 2400 pixels gets scale 1, x = 0 and y = 240.
    box.x = (w - view.width * box.scale) / 2.0f;
    box.y = (h - view.height * box.scale) / 2.0f;
    return box;
}

std::optional<Vec2> Letterbox::ToCanvas(float px, float py) const {
    if (scale <= 0.0f) {
        return std::nullopt;
    }
    const Vec2 p{(px - x) / scale, (py - y) / scale};
    // The right and bottom edges count as outside.
    if (p.x < 0.0f || p.y < 0.0f || p.x >= viewWidth || p.y >= viewHeight) {
        return std::nullopt;
    }
    return p;
}

Vec2 Letterbox::ToOutput(Vec2 canvas) const {
    return {x + canvas.x * scale, y + canvas.y * scale};
}

}  // namespace mathquiz::frontend
