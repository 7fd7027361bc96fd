// Build-time tool of the browser build, run with node: prints the paint record
// (PaintRecord.h) as one JSON object, which make_site.py writes into the page's script:
//
//   {"stride":N,"field":{"kind":0,...},"kind":{"Fill":0,...},"flag":{"bold":1,...}}
//
//   node mathquiz_paint_record.js

#include <cstddef>
#include <cstdio>
#include <string>

#include "frontend/web/PaintRecord.h"

namespace {

// One JSON object of names and whole numbers; the names are plain words, with nothing to
// escape.
template <class Entries, class Value>
std::string Object(const Entries& entries, Value value) {
    std::string out = "{";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out += (i == 0 ? "\"" : ",\"") + std::string(entries[i].name) +
               "\":" + std::to_string(value(i));
    }
    return out + "}";
}

}  // namespace

int main() {
    using namespace mathquiz::web;
    const std::string record =
        "{\"stride\":" + std::to_string(kPaintStride) +
        ",\"field\":" + Object(kPaintFields, PaintOffsetAt) +
        ",\"kind\":" + Object(kPaintKinds, [](std::size_t i) { return kPaintKinds[i].value; }) +
        ",\"flag\":" + Object(kPaintFlags, [](std::size_t i) { return kPaintFlags[i].value; }) +
        "}";
    return std::puts(record.c_str()) >= 0 ? 0 : 1;
}
