// Laying out label texts: marks from the sprite tags, spaces kept as written, lines
// broken at spaces only where a wrapping label needs it.

#include "frontend/common/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mathquiz::frontend {
namespace {

// Every character 10 wide; a picture 30 wide.
const MeasureText kMonospace = [](std::string_view text) {
    return 10.0f * static_cast<float>(text.size());
};

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (const TextRun& run : line.runs) {
            text += run.sprite >= 0 ? "[" + std::to_string(run.sprite) + "]" : run.text;
        }
        lines.push_back(text);
    }
    return lines;
}

TEST(TextLayoutTest, SpriteTagsBecomePicturesAndSpacesStay) {
    const TextLayout layout = LayOutText("12  +  7 =  19      <sprite=1>", kMonospace, 30.0f, 0.0f);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    ASSERT_EQ(line.runs.size(), 2u);
    EXPECT_EQ(line.runs[0].text, "12  +  7 =  19      ");
    EXPECT_EQ(line.runs[1].sprite, 1);
    EXPECT_FLOAT_EQ(line.runs[1].x, 200.0f);
    EXPECT_FLOAT_EQ(line.width, 230.0f);
    EXPECT_FLOAT_EQ(layout.width, 230.0f);
}

TEST(TextLayoutTest, TagsThatAreNotSpritesStayText) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"<sprite=0>", {"[0]"}},
        {"a<sprite=12>b", {"a[12]b"}},
        {"<sprite=>", {"<sprite=>"}},
        {"<sprite=1", {"<sprite=1"}},
        {"<sprite=x>", {"<sprite=x>"}},
        {"one\ntwo", {"one", "two"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(LayOutText(c.text, kMonospace, 30.0f, 0.0f)), c.lines);
    }
}

TEST(TextLayoutTest, WrapsAtSpacesWhereTheTextIsTooWide) {
    // 100 wide: ten characters a line.
    EXPECT_EQ(Lines(LayOutText("three wrong answers end it", kMonospace, 30.0f, 100.0f)),
              (std::vector<std::string>{"three", "wrong", "answers", "end it"}));
    // A word wider than the label keeps a line of its own rather than being cut.
    EXPECT_EQ(Lines(LayOutText("a multiplication b", kMonospace, 30.0f, 100.0f)),
              (std::vector<std::string>{"a", "multiplication", "b"}));
    // A picture wraps like a word.
    EXPECT_EQ(Lines(LayOutText("1234567 <sprite=0>", kMonospace, 30.0f, 100.0f)),
              (std::vector<std::string>{"1234567", "[0]"}));
    // Text that fits, and a label that does not wrap, stay on one line.
    EXPECT_EQ(Lines(LayOutText("fits here", kMonospace, 30.0f, 100.0f)).size(), 1u);
    EXPECT_EQ(Lines(LayOutText("three wrong answers end it", kMonospace, 30.0f, 0.0f)).size(), 1u);
}

}  // namespace
}  // namespace mathquiz::frontend
