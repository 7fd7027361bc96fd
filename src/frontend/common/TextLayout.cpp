/*
 * Turns a label's text into measured lines in two passes. Split cuts the text into words, spaces,
 * pictures and breaks; LayOutText then feeds these pieces in order to one LineBuilder, which joins
 * neighbouring text into runs and is emptied each time a line is finished. Wrapping is greedy: a
 * piece goes on the current line if the whole line still fits with it.
 */
#include "frontend/common/TextLayout.h"

#include <algorithm>

namespace mathquiz::frontend {
namespace {

enum class PieceKind { Word, Space, Sprite, Break };

// Only words and spaces carry text, and only a Sprite has a number of 0 or more; WidthWith tells
// the two apart by that number alone.
struct Piece {
    PieceKind kind;
    std::string text;
    int sprite = -1;
};

// "<sprite=N>" at the start of text: its number and length, or -1.
int SpriteTag(std::string_view text, std::size_t& length) {
    constexpr std::string_view open = "<sprite=";
    if (text.substr(0, open.size()) != open) {
        return -1;
    }
    std::size_t i = open.size();
    int number = 0;
    const std::size_t digitsFrom = i;
    // Four digits at most, so the number cannot overflow. With "<sprite=12345>" the loop stops
    // before the 5, the check for '>' fails, and the tag is kept as ordinary text.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - digitsFrom < 4) {
        number = number * 10 + (text[i] - '0');
        ++i;
    }
    if (i == digitsFrom || i >= text.size() || text[i] != '>') {
        return -1;
    }
    length = i + 1;
    return number;
}

// Neighbouring characters of one kind share a piece: "a  b" gives a word, one piece of two spaces
// and a word. Each break is a piece of its own, so blank lines survive, and dropping '\r' makes
// "\r\n" a single break.
std::vector<Piece> Split(std::string_view text) {
    std::vector<Piece> pieces;
    auto add = [&pieces](PieceKind kind, char c) {
        if (pieces.empty() || pieces.back().kind != kind) {
            pieces.push_back({kind, {}});
        }
        pieces.back().text.push_back(c);
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const int sprite = text[i] == '<' ? SpriteTag(text.substr(i), length) : -1;
        if (sprite >= 0) {
            pieces.push_back({PieceKind::Sprite, {}, sprite});
            i += length;
        } else if (text[i] == '\n') {
            pieces.push_back({PieceKind::Break, {}});
            ++i;
        } else if (text[i] == '\r') {
            ++i;
        } else {
            add(text[i] == ' ' ? PieceKind::Space : PieceKind::Word, text[i]);
            ++i;
        }
    }
    return pieces;
}

class LineBuilder {
  public:
    LineBuilder(const MeasureText& measure, float spriteWidth)
        : measure_(measure), spriteWidth_(spriteWidth) {}

    void AddText(const std::string& text) {
        // Text after text extends the same run, so it is measured as one string; a picture always
        // closes the run before it.
        if (runs_.empty() || runs_.back().sprite >= 0) {
            runs_.push_back({});
        }
        runs_.back().text += text;
    }
    void AddSprite(int sprite) { runs_.push_back({{}, sprite}); }
    bool Empty() const { return runs_.empty(); }
    void DropTrailingSpaces() {
        while (!runs_.empty() && runs_.back().sprite < 0) {
            std::string& t = runs_.back().text;
            // For a run of spaces alone find_last_not_of gives npos, and npos + 1 is 0, so the
            // whole run is erased and the one before it is looked at next. A picture ends the
            // search.
            t.erase(t.find_last_not_of(' ') + 1);
            if (!t.empty()) {
                break;
            }
            runs_.pop_back();
        }
    }
    // The line's width, were `extra` (text, or a picture when sprite >= 0) added.
    float WidthWith(const std::string& extra, int sprite) const {
        std::vector<TextRun> runs = runs_;
        if (sprite >= 0) {
            runs.push_back({{}, sprite});
        } else {
            if (runs.empty() || runs.back().sprite >= 0) {
                runs.push_back({});
            }
            runs.back().text += extra;
        }
        return Measure(runs);
    }
    TextLine Finish() {
        TextLine line;
        float x = 0.0f;
        for (TextRun& run : runs_) {
            run.width = run.sprite >= 0 ? spriteWidth_ : measure_(run.text);
            run.x = x;
            x += run.width;
        }
        line.runs = std::move(runs_);
        line.width = x;
        // A moved-from vector has no promised contents; clearing it makes the builder ready for
        // the next line.
        runs_.clear();
        return line;
    }

  private:
    float Measure(const std::vector<TextRun>& runs) const {
        float width = 0.0f;
        for (const TextRun& run : runs) {
            width += run.sprite >= 0 ? spriteWidth_ : measure_(run.text);
        }
        return width;
    }

    const MeasureText& measure_;
    float spriteWidth_;
    std::vector<TextRun> runs_;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const MeasureText& measure, float spriteWidth,
                      float maxWidth) {
    TextLayout layout;
    LineBuilder line(measure, spriteWidth);
    auto finish = [&layout, &line]() {
        layout.lines.push_back(line.Finish());
        layout.width = std::max(layout.width, layout.lines.back().width);
    };
    const bool wrap = maxWidth > 0.0f;
    for (const Piece& piece : Split(text)) {
        switch (piece.kind) {
            case PieceKind::Break:
                finish();
                break;
            case PieceKind::Space:
                // A wrapped line starts at its first word, not with the spaces before it.
                if (!(wrap && line.Empty() && !layout.lines.empty())) {
                    line.AddText(piece.text);
                }
                break;
            case PieceKind::Word:
            case PieceKind::Sprite:
                // At 10 units a character and a maxWidth of 100, "aaaa bbbb " is 100 wide and
                // "cccc" would make it 140, so the line ends as "aaaa bbbb" at 90. A piece too
                // wide for any line is placed whole on an empty one and sticks out.
                if (wrap && !line.Empty() && line.WidthWith(piece.text, piece.sprite) > maxWidth) {
                    line.DropTrailingSpaces();
                    // A line that held only spaces is empty by now and is not finished, so an
                    // indent before an overlong word leaves no blank line.
                    if (!line.Empty()) {
                        finish();
                    }
                }
                if (piece.kind == PieceKind::Sprite) {
                    line.AddSprite(piece.sprite);
                } else {
                    line.AddText(piece.text);
                }
                break;
        }
    }
    // The last line has no break after it. Empty text therefore still gives one empty line, and
    // "a\n" gives two lines.
    finish();
    return layout;
}

}  // namespace mathquiz::frontend
