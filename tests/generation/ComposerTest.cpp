// The question composer: texts and results of every operation, the shuffled layouts
// and the order lists they leave behind, the duel copy, and the layouts an operation
// does not handle.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "support/QuizScene.h"

namespace mathquiz::test {
namespace {

struct ComposeCase {
    const char* scene;
    int code;  // CheckFunctionNumber
    int layout;
    std::array<int, 4> operands;
    std::vector<int> draws;  // the shuffle's draws
    std::string text;        // empty: nothing is written
    int result;              // with an empty text: result keeps its old value
    std::vector<int> order;  // the shuffled order list afterwards, if any
};

// Test output names the case, not the bytes of the row.
void PrintTo(const ComposeCase& c, std::ostream* os) {
    *os << c.scene << ": " << c.text;
}

class ComposerTest : public ::testing::TestWithParam<ComposeCase> {};

constexpr int kOldResult = -1;
const char* const kOldText = "old question";

TEST_P(ComposerTest, WritesTextAndResult) {
    const ComposeCase& c = GetParam();
    QuizScene scene(c.scene);
    TestingQuestions& s = *scene.state;
    s.CheckFunctionNumber = c.code;
    s.DigitChoices = c.layout;
    s.MaxNumberList = c.operands;
    s.result = kOldResult;
    s.RandomQuestion->SetText(kOldText);

    platform::ScriptedDraws draws(c.draws);
    scene.composer->generateDigits();
    EXPECT_EQ(draws.remaining(), 0u);

    if (c.text.empty()) {
        EXPECT_EQ(scene.question(), kOldText);
        EXPECT_EQ(s.result, kOldResult);
    } else {
        EXPECT_EQ(scene.question(), c.text);
        EXPECT_EQ(s.result, c.result);
    }
    std::vector<int> order;
    switch (c.layout) {
        case 4:
            order.assign(s.TwoNumInOneList.begin(), s.TwoNumInOneList.end());
            break;
        case 5:
            order.assign(s.ThreeNumInOneList.begin(), s.ThreeNumInOneList.end());
            break;
        case 6:
            order.assign(s.FourNumInOneList.begin(), s.FourNumInOneList.end());
            break;
    }
    if (!c.order.empty()) {
        EXPECT_EQ(order, c.order);
    }
    if (s.randomQuestion2 != nullptr) {
        EXPECT_EQ(s.randomQuestion2->text(), scene.question());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ComposerTest,
    ::testing::Values(
        ComposeCase{"EasyAddition", 0, 2, {7, 11, 13, 17}, {}, "7 + 11 + 13 =  ?", 31, {}},
        // TwoNumInOneList 0, 1 with the draws 0, 0 becomes 1, 0.
        ComposeCase{"MediumAddition", 0, 4, {7, 11, 13, 17}, {0, 0}, "11 + 7 =  ?", 18, {1, 0}},
        // ThreeNumInOneList 0, 1, 2 with the draws 2, 2, 1 becomes 2, 1, 0; the 99 plays
        // no part.
        ComposeCase{
            "HardAddition", 0, 5, {12, 3, 4, 99}, {2, 2, 1}, "4 + 3 + 12 =  ?", 19, {2, 1, 0}},
        // FourNumInOneList 0, 1, 2, 3 with the draws 3, 2, 1, 0 comes back to 0, 1, 2, 3.
        ComposeCase{"HardMultiplication",
                    0,
                    6,
                    {2, 3, 4, 5},
                    {3, 2, 1, 0},
                    "2 x 3 x 4 x 5 =  ?",
                    120,
                    {0, 1, 2, 3}},
        // A duel: the mixed code decides, both players read the same text.
        ComposeCase{"HardMathDuel", 4, 3, {2, 3, 4, 5}, {}, "2 x 3 x 4 x 5 =  ?", 120, {}},
        ComposeCase{"MediumMixed", 5, 2, {60, 6, 5, 1}, {}, "60 / 6 / 5 =  ?", 2, {}},
        ComposeCase{"EasyMixed", 1, 1, {60, 6, 5, 1}, {}, "60 / 6 =  ?", 10, {}},
        ComposeCase{"HardSubtraction", 0, 3, {90, 40, 30, 20}, {}, "90 - 40 - 30 - 20 =  ?", 0, {}},
        // The code is tested beside the names, row by row: 2 is addition in any scene.
        ComposeCase{"HardSubtraction", 2, 1, {90, 40, 30, 20}, {}, "90 + 40 =  ?", 130, {}},
        // Layouts the operation does not handle, and no operation at all: nothing changes,
        // nothing is drawn.
        ComposeCase{"HardSubtraction", 0, 4, {90, 40, 30, 20}, {}, "", 0, {0, 1}},
        ComposeCase{"EasyDivision", 0, 3, {60, 6, 5, 1}, {}, "", 0, {}},
        ComposeCase{"EasyAddition", 0, 7, {1, 2, 3, 4}, {}, "", 0, {}},
        ComposeCase{"EasyAddition", 0, 0, {1, 2, 3, 4}, {}, "", 0, {}},
        ComposeCase{"EasyMixed", 0, 1, {1, 2, 3, 4}, {}, "", 0, {}}));

// The order lists are never put back: the second shuffle starts where the first left.
TEST(ComposerShuffle, CarriesOverFromQuestionToQuestion) {
    QuizScene scene("MediumAddition");
    TestingQuestions& s = *scene.state;
    s.DigitChoices = 4;
    s.MaxNumberList = {20, 30, 0, 0};
    platform::ScriptedDraws draws({0, 0, 0, 0});
    scene.composer->generateDigits();
    EXPECT_EQ(scene.question(), "30 + 20 =  ?");
    scene.composer->generateDigits();  // the same draws from 1, 0 give 0, 1
    EXPECT_EQ(scene.question(), "20 + 30 =  ?");
    EXPECT_EQ(s.TwoNumInOneList, (std::array<int, 2>{0, 1}));
}

}  // namespace
}  // namespace mathquiz::test
