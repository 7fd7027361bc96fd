// Draw commands as the walk's tests expect them: a rectangle of some kind and colour, the
// rest of its fields at their defaults.
#pragma once

#include "frontend/common/DrawList.h"

namespace mathquiz::test {

inline frontend::DrawCommand Boxed(frontend::DrawCommand::Kind kind, platform::Color color, float x,
                                   float y, float w, float h, float radius = 0.0f) {
    frontend::DrawCommand c;
    c.kind = kind;
    c.color = color;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.radius = radius;
    return c;
}

}  // namespace mathquiz::test
