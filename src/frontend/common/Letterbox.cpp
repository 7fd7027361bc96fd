#include "frontend/common/Letterbox.h"

#include <algorithm>

namespace mathquiz::frontend {

using platform::kCanvasHeight;
using platform::kCanvasWidth;
using platform::Vec2;

Letterbox FitCanvas(int outputWidth, int outputHeight) {
    Letterbox box;
    if (outputWidth <= 0 || outputHeight <= 0) {
        box.scale = 0.0f;
        return box;
    }
    const float w = static_cast<float>(outputWidth);
    const float h = static_cast<float>(outputHeight);
    box.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    box.x = (w - kCanvasWidth * box.scale) / 2.0f;
    box.y = (h - kCanvasHeight * box.scale) / 2.0f;
    return box;
}

std::optional<Vec2> Letterbox::ToCanvas(float px, float py) const {
    if (scale <= 0.0f) {
        return std::nullopt;
    }
    const Vec2 p{(px - x) / scale, (py - y) / scale};
    if (p.x < 0.0f || p.y < 0.0f || p.x >= kCanvasWidth || p.y >= kCanvasHeight) {
        return std::nullopt;
    }
    return p;
}

Vec2 Letterbox::ToOutput(Vec2 canvas) const {
    return {x + canvas.x * scale, y + canvas.y * scale};
}

}  // namespace mathquiz::frontend
