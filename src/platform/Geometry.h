#pragma once
// Plain value types of the visual model: points and rectangles on the portrait
// logical canvas of 1080 x 1920 units (origin top left, y down), and colours.

#include <cstdint>

namespace platform {

inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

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
    // The same rectangle turned half a turn about the canvas centre, where the second
    // duel player's half of the screen sits.
    Rect Turned() const { return {kCanvasWidth - x - w, kCanvasHeight - y - h, w, h}; }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
