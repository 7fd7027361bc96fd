/*
 * Rasterizes the icon by testing sample points against shapes, with no drawing library.
 * AppIconPixels maps a grid of points in each pixel to the 128-unit square, asks Colour for each
 * point's colour, and averages the answers into one RGBA pixel. Colour builds on three
 * point-in-shape tests, which share no state, so the result depends on size and maskable alone.
 */
#include "frontend/common/AppIcon.h"

#include <algorithm>
#include <cmath>

namespace mathquiz::frontend {
namespace {

// Shapes on the icon's 128-unit square, as in the SVG.
struct Rgb {
    std::uint8_t r, g, b;
};

// The point is clamped to the rectangle of the corner circles' centres and must lie within radius
// of the result. For the tile at 18, 18 the centres start at 29, so its corner point is 11 off
// both ways and falls outside: 242 > 121. The radius may be at most half of w and h, or std::clamp
// gets crossed limits.
bool InRoundedRect(float x, float y, float left, float top, float w, float h, float radius) {
    const float cx = std::clamp(x, left + radius, left + w - radius);
    const float cy = std::clamp(y, top + radius, top + h - radius);
    return x >= left && x <= left + w && y >= top && y <= top + h &&
           (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// A stroke from (ax, ay) to (bx, by) with round ends.
bool InStroke(float x, float y, float ax, float ay, float bx, float by, float half) {
    const float dx = bx - ax;
    const float dy = by - ay;
    // The nearest place on the line, as a share of its length; the clamp to 0..1 is what rounds
    // the ends. The two ends must differ, or this divides by zero.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    const float px = ax + t * dx - x;
    const float py = ay + t * dy - y;
    return px * px + py * py <= half * half;
}

bool InDisc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

constexpr Rgb kGround{63, 127, 208};

bool Ground(Rgb& out) {
    out = kGround;
    return true;
}

// The colour at a point, or nothing (alpha 0) outside the icon.
bool Colour(float x, float y, Rgb& out) {
    constexpr Rgb kInk{22, 36, 61};
    constexpr float kHalf = 3.5f;
    const bool sign = InStroke(x, y, 28.5f, 39, 49.5f, 39, kHalf) ||
                      InStroke(x, y, 39, 28.5f, 39, 49.5f, kHalf) ||
                      InStroke(x, y, 78.5f, 39, 99.5f, 39, kHalf) ||
                      InStroke(x, y, 31.6f, 81.6f, 46.4f, 96.4f, kHalf) ||
                      InStroke(x, y, 46.4f, 81.6f, 31.6f, 96.4f, kHalf) ||
                      InStroke(x, y, 78.5f, 89, 99.5f, 89, kHalf) || InDisc(x, y, 89, 78, 4) ||
                      InDisc(x, y, 89, 100, 4);
    const struct {
        float left, top;
        Rgb colour;
    } tiles[4] = {{18, 18, {255, 215, 109}},
                  {68, 18, {255, 181, 154}},
                  {18, 68, {159, 227, 184}},
                  {68, 68, {217, 204, 255}}};
    // Tiles come before the ground, which lies beneath them and would otherwise win everywhere.
    for (const auto& tile : tiles) {
        if (InRoundedRect(x, y, tile.left, tile.top, 42, 42, 11)) {
            out = sign ? kInk : tile.colour;
            return true;
        }
    }
    if (InRoundedRect(x, y, 6, 6, 116, 116, 26)) {
        out = kGround;
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::uint8_t> AppIconPixels(int size, bool maskable) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 0);
    constexpr int kSamples = 4;  // per side of a pixel, for smooth edges
    // The maskable icon: the tiles (18 to 110 of the 128 units) within the safe circle
    // of 40 % of the size around the middle, on ground to every edge.
    const float unit =
        maskable ? 128.0f / (static_cast<float>(size) * 0.62f) : 128.0f / static_cast<float>(size);
    // Keeps the middle of the image at 64, 64: for size 100, unit is about 2.06 and shift about
    // -39.2, so pixel 50 maps to 64.
    const float shift = maskable ? 64.0f - unit * static_cast<float>(size) / 2.0f : 0.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    Rgb c{};
                    const float u = (x + (sx + 0.5f) / kSamples) * unit + shift;
                    const float v = (y + (sy + 0.5f) / kSamples) * unit + shift;
                    if (Colour(u, v, c) || (maskable && Ground(c))) {
                        r += c.r;
                        g += c.g;
                        b += c.b;
                        ++covered;
                    }
                }
            }
            std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            // Colour is averaged over the covered samples alone and alpha carries the coverage, so
            // edges do not darken. With 8 of 16 samples on the ground, red stays 504 / 8 = 63 and
            // alpha is 127.
            p[0] = static_cast<std::uint8_t>(covered ? r / covered : 0);
            p[1] = static_cast<std::uint8_t>(covered ? g / covered : 0);
            p[2] = static_cast<std::uint8_t>(covered ? b / covered : 0);
            p[3] = static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples));
        }
    }
    return pixels;
}

}  // namespace mathquiz::frontend
