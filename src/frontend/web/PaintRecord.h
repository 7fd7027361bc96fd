#pragma once
// The paint record: how one draw command travels from the game to the page, as a run of
// floats in one flat array, the command's text in a string beside it. This table is the
// record's only description: the painter writes each field at its offset from here, and
// the site's build (the paint record tool, run by make_site.py) writes the same offsets,
// the kinds and the flags into the page's script, which reads the fields by name.

#include <array>
#include <cstddef>
#include <string_view>

#include "frontend/common/DrawList.h"

namespace mathquiz::web {

struct PaintField {
    std::string_view name;  // the page's script reads the field by this name
    int floats;             // how many floats it takes
};

inline constexpr std::array kPaintFields{
    PaintField{"kind", 1},  // a DrawCommand::Kind, by its number in kPaintKinds
    PaintField{"red", 1},   // the colour, each channel 0 to 255
    PaintField{"green", 1},       PaintField{"blue", 1},   PaintField{"alpha", 1},
    PaintField{"x", 1},  // the rectangle, in output pixels
    PaintField{"y", 1},           PaintField{"width", 1},  PaintField{"height", 1},
    PaintField{"radius", 1},       // a face's corner radius, a stroke's width
    PaintField{"pixelHeight", 1},  // a text run's line height at rest
    PaintField{"scale", 1},        // and the animation's scale on it
    PaintField{"flags", 1},        // kPaintFlags, added up
    PaintField{"textOffset", 1},   // the run's bytes in the frame's texts
    PaintField{"textLength", 1},  PaintField{"points", 8},  // four points, each x then y
};

// The first float of the table's field at `index` in a command's record; past the last
// field, the floats of the whole record.
constexpr int PaintOffsetAt(std::size_t index) {
    int offset = 0;
    for (std::size_t i = 0; i < index && i < kPaintFields.size(); ++i) {
        offset += kPaintFields[i].floats;
    }
    return offset;
}

// Never defined and not constexpr: a constant evaluation that reaches it fails.
int NoFieldOfThatNameInThePaintRecord();

// The first float of the field of that name; a name that is not in the table does not
// compile.
consteval int PaintOffset(std::string_view name) {
    for (std::size_t i = 0; i < kPaintFields.size(); ++i) {
        if (kPaintFields[i].name == name) {
            return PaintOffsetAt(i);
        }
    }
    return NoFieldOfThatNameInThePaintRecord();
}

// The floats of one command's record.
inline constexpr int kPaintStride = PaintOffsetAt(kPaintFields.size());

struct PaintName {
    std::string_view name;
    int value;
};

// The kinds of command, by the names the page's script knows them by.
inline constexpr std::array kPaintKinds{
    PaintName{"Fill", static_cast<int>(frontend::DrawCommand::Kind::Fill)},
    PaintName{"RoundedRect", static_cast<int>(frontend::DrawCommand::Kind::RoundedRect)},
    PaintName{"Text", static_cast<int>(frontend::DrawCommand::Kind::Text)},
    PaintName{"Stroke", static_cast<int>(frontend::DrawCommand::Kind::Stroke)},
    PaintName{"Quad", static_cast<int>(frontend::DrawCommand::Kind::Quad)},
};

// The bits of the flags field: a text run's face and its half turn.
inline constexpr int kPaintBold = 1;
inline constexpr int kPaintTurned = 2;
inline constexpr std::array kPaintFlags{
    PaintName{"bold", kPaintBold},
    PaintName{"turned", kPaintTurned},
};

}  // namespace mathquiz::web
