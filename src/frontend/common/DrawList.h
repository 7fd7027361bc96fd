#pragma once
// One frame as a list of draw commands in output pixels, in the order they are drawn:
// what the scene walk decides, and what each front end's painter carries out (SDL's
// renderer on the desktop, Canvas 2D in the browser). Colours carry the animation's
// alpha already.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace mathquiz::frontend {

struct DrawCommand {
    enum class Kind {
        Fill,         // an opaque rectangle: the margin round the view and the view beneath all
        RoundedRect,  // a face: panel backgrounds and buttons
        Text,         // one run of a label's glyphs
        Stroke,       // a line with round ends: the check and cross marks
        Quad,         // a convex four-sided piece: confetti
    };
    Kind kind = Kind::Fill;
    platform::Color color;
    // Fill, RoundedRect and Text: the rectangle. A text run's rectangle is the run's
    // measured width by its line's height, both times the animation's scale.
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    float radius = 0.0f;  // RoundedRect: corner radius; Stroke: the line's width
    // Text: the font's line height in pixels at rest and the animation's scale on it;
    // a turned run is drawn turned half a turn inside its rectangle.
    int pixelHeight = 0;
    float scale = 1.0f;
    bool bold = false;
    bool turned = false;
    std::string text;
    // Stroke: points 0 and 1 are its ends; Quad: its four corners in order.
    std::array<platform::Vec2, 4> points{};

    friend bool operator==(const DrawCommand& a, const DrawCommand& b) {
        for (std::size_t i = 0; i < a.points.size(); ++i) {
            if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) {
                return false;
            }
        }
        return a.kind == b.kind && a.color == b.color && a.x == b.x && a.y == b.y && a.w == b.w &&
               a.h == b.h && a.radius == b.radius && a.pixelHeight == b.pixelHeight &&
               a.scale == b.scale && a.bold == b.bold && a.turned == b.turned && a.text == b.text;
    }
};

using DrawList = std::vector<DrawCommand>;

}  // namespace mathquiz::frontend
