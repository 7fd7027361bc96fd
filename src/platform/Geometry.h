#pragma once
// Plain value types of the visual model: points and rectangles in the units of the
// view (origin top left, y down; see View.h), and colours.

#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Rect {
    float x = 0.0f;  // left edge
    float y = 0.0f;  // top edge
    float w = 0.0f;
    float h = 0.0f;

    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 Centre() const { return {x + w / 2.0f, y + h / 2.0f}; }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
