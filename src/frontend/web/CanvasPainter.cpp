#include "frontend/web/CanvasPainter.h"

#include "frontend/web/Page.h"

namespace mathquiz::web {

float CanvasMeasure::LineHeight(int pixelHeight, bool bold) {
    return web::LineHeight(pixelHeight, bold);
}

float CanvasMeasure::Width(std::string_view text, int pixelHeight, bool bold) {
    return TextWidth(text, pixelHeight, bold);
}

void CanvasPainter::Paint(const frontend::DrawList& list) {
    // One command: kind, r, g, b, a, x, y, w, h, radius, pixel height, scale, flags
    // (1 bold, 2 turned), text offset, text length, then four points.
    commands_.assign(list.size() * kPaintStride, 0.0f);
    texts_.clear();
    float* out = commands_.data();
    for (const frontend::DrawCommand& c : list) {
        out[0] = static_cast<float>(c.kind);
        out[1] = c.color.r;
        out[2] = c.color.g;
        out[3] = c.color.b;
        out[4] = c.color.a;
        out[5] = c.x;
        out[6] = c.y;
        out[7] = c.w;
        out[8] = c.h;
        out[9] = c.radius;
        out[10] = static_cast<float>(c.pixelHeight);
        out[11] = c.scale;
        out[12] = static_cast<float>((c.bold ? 1 : 0) | (c.turned ? 2 : 0));
        out[13] = static_cast<float>(texts_.size());
        out[14] = static_cast<float>(c.text.size());
        texts_ += c.text;
        for (int i = 0; i < 4; ++i) {
            out[15 + 2 * i] = c.points[i].x;
            out[16 + 2 * i] = c.points[i].y;
        }
        out += kPaintStride;
    }
    web::Paint(commands_.data(), static_cast<int>(list.size()), texts_);
}

}  // namespace mathquiz::web
