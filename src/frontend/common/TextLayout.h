#pragma once
// Lays out a label's text in lines: the inline tags "<sprite=0>" and "<sprite=1>"
// become pictures one line high, a line break in the text starts a new line, and a
// wrapping label breaks its lines at spaces where the text is wider than the label.
// Spaces are kept as written (the answered question stands apart from its mark by
// them). Widths come from a measuring function, so the layout knows nothing of fonts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mathquiz::frontend {

struct TextRun {
    std::string text;  // the text of a run of glyphs; empty for a picture
    int sprite = -1;   // the picture's number, -1 for text
    float x = 0.0f;    // left edge within the line
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0.0f;  // the widest line
};

using MeasureText = std::function<float(std::string_view)>;

// maxWidth <= 0 lays every line out whole; pictures are spriteWidth wide.
TextLayout LayOutText(std::string_view text, const MeasureText& measure, float spriteWidth,
                      float maxWidth);

}  // namespace mathquiz::frontend
