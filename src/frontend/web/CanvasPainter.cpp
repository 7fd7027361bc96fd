/*
 * Lays out each draw command as a fixed-stride run of floats, its text given as an offset and
 * length into one string joined over the frame. Paint refills both member buffers from the start
 * on each call, so nothing carries over from the frame before.
 */
#include "frontend/web/CanvasPainter.h"

#include <cstddef>

#include "frontend/web/Page.h"

namespace mathquiz::web {

float CanvasMeasure::LineHeight(int pixelHeight, bool bold) {
    // The qualifier matters: a bare LineHeight here would find this method, which would call
    // itself.
    return web::LineHeight(pixelHeight, bold);
}

float CanvasMeasure::Width(std::string_view text, int pixelHeight, bool bold) {
    return TextWidth(text, pixelHeight, bold);
}

void CanvasPainter::Paint(const frontend::DrawList& list) {
    // Each command as its paint record (PaintRecord.h), field by field.
    commands_.assign(list.size() * kPaintStride, 0.0f);
    texts_.clear();
    float* out = commands_.data();
    for (const frontend::DrawCommand& c : list) {
        out[PaintOffset("kind")] = static_cast<float>(c.kind);
        out[PaintOffset("red")] = c.color.r;
        out[PaintOffset("green")] = c.color.g;
        out[PaintOffset("blue")] = c.color.b;
        out[PaintOffset("alpha")] = c.color.a;
        out[PaintOffset("x")] = c.x;
        out[PaintOffset("y")] = c.y;
        out[PaintOffset("width")] = c.w;
        out[PaintOffset("height")] = c.h;
        out[PaintOffset("radius")] = c.radius;
        out[PaintOffset("pixelHeight")] = static_cast<float>(c.pixelHeight);
        out[PaintOffset("scale")] = c.scale;
        out[PaintOffset("flags")] =
            static_cast<float>((c.bold ? kPaintBold : 0) | (c.turned ? kPaintTurned : 0));
        // Taken before the append below, so it is the byte where this text starts: "ab" then "cde"
        // give offsets 0 and 2, lengths 2 and 3.
        out[PaintOffset("textOffset")] = static_cast<float>(texts_.size());
        out[PaintOffset("textLength")] = static_cast<float>(c.text.size());
        texts_ += c.text;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            // Points lie as x, y pairs: point 1 fills slots 2 and 3 after "points".
            out[PaintOffset("points") + 2 * i] = c.points[i].x;
            out[PaintOffset("points") + 2 * i + 1] = c.points[i].y;
        }
        out += kPaintStride;
    }
    web::Paint(commands_.data(), static_cast<int>(list.size()), texts_);
}

}  // namespace mathquiz::web
