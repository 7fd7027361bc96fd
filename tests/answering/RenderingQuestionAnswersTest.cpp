// The answered question: operator by scene or operation, operands in their shown
// order, the result and right mark or the question mark and wrong mark.

#include "answering/RenderingQuestionAnswers.h"

#include <gtest/gtest.h>

#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

// Checks how an answered question is rewritten: the operands in their shown order, joined by the
// operator, then the result and the right mark, or a question mark and the wrong mark. The table
// test sets the game's fields by hand, calls the rewriting directly and compares the exact text.
// The duel tests check that player 2's rewriting leaves player 1's label alone and, with real
// presses, that the finished text is among the forms the label was sized for beforehand.
struct RenderCase {
    const char* scene;
    int operation;  // CheckFunctionNumber
    int layout;     // DigitChoices
    std::array<int, 4> operands;
    int verdict;  // TrueOrFalse
    int result;
    const char* expected;  // nullptr: the label keeps its text
};

void PrintTo(const RenderCase& c, std::ostream* os) {
    *os << c.scene << " operation " << c.operation << " layout " << c.layout;
}

class RenderingQuestionAnswersTest : public test::PlayFixture,
                                     public ::testing::WithParamInterface<RenderCase> {};

TEST_P(RenderingQuestionAnswersTest, WritesTheAnsweredQuestion) {
    const RenderCase c = GetParam();
    Load(c.scene);
    TestingQuestions& g = q();
    g.CheckFunctionNumber = c.operation;
    g.DigitChoices = c.layout;
    g.MaxNumberList = c.operands;
    // The order lists hold indices into the operands and serve layouts 4 to 6, while layouts 1 to
    // 3 keep the stored order. With operands {12, 3, 2, 9} and order {2, 0, 1}, layout 5 gives "2
    // x 12 x 3", and the fourth operand is not shown.
    g.TwoNumInOneList = {1, 0};
    g.ThreeNumInOneList = {2, 0, 1};
    g.FourNumInOneList = {3, 2, 1, 0};
    g.TrueOrFalse = c.verdict;
    g.result = c.result;
    // Still there afterwards if nothing is written, which is what the rows without an expected
    // text require.
    g.RandomQuestion->SetText("before");
    g.GetComponent<RenderingQuestionAnswers>()->renderingQuestionAnswers();
    EXPECT_EQ(g.RandomQuestion->text(), c.expected != nullptr ? c.expected : "before");
}

// Spacing counts: the sums of two numbers have two spaces on both sides of the plus, and the
// products in layouts 5 and 6 have seven spaces before the mark where the other rows have six. In
// the mixed and duel scenes the operation picks the sign: here 1 and 5 divide, 2 adds and 4
// multiplies.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderingQuestionAnswersTest,
    ::testing::Values(
        RenderCase{"EasyAddition", 0, 1, {12, 7, 0, 0}, 1, 19, "12  +  7 =  19      <sprite=1>"},
        RenderCase{
            "MediumSubtraction", 0, 2, {20, 5, 3, 0}, 0, 12, "20 - 5 - 3 =  ?      <sprite=0>"},
        RenderCase{
            "HardMultiplication", 0, 5, {12, 3, 2, 9}, 0, 72, "2 x 12 x 3 =  ?       <sprite=0>"},
        RenderCase{"EasyMixed", 4, 6, {1, 2, 3, 4}, 0, 24, "4 x 3 x 2 x 1 =  ?       <sprite=0>"},
        RenderCase{"EasyMixed", 2, 4, {8, 5, 0, 0}, 0, 13, "5  +  8 =  ?      <sprite=0>"},
        RenderCase{"EasyMixed", 1, 1, {12, 4, 0, 0}, 1, 3, "12 / 4 =  3      <sprite=1>"},
        RenderCase{"HardMathDuel", 5, 2, {60, 6, 5, 0}, 1, 2, "60 / 6 / 5 =  2      <sprite=1>"},
        RenderCase{
            "HardDivision", 0, 3, {80, 2, 2, 2}, 1, 10, "80 / 2 / 2 / 2 =  10      <sprite=1>"},
        // A mixed scene before its first draw has no operator; bad layouts and verdicts
        // write nothing.
        RenderCase{"EasyMixed", 0, 1, {1, 2, 0, 0}, 1, 3, nullptr},
        RenderCase{"EasyAddition", 0, 0, {1, 2, 0, 0}, 1, 3, nullptr},
        RenderCase{"EasyAddition", 0, 7, {1, 2, 0, 0}, 1, 3, nullptr},
        RenderCase{"EasyAddition", 0, 1, {1, 2, 0, 0}, 2, 3, nullptr}));

using DuelRenderingTest = test::PlayFixture;

TEST_F(DuelRenderingTest, EachPlayerRewritesOnlyTheirOwnQuestion) {
    Load("EasyMathDuel");
    TestingQuestions& g = q();
    g.CheckFunctionNumber = 3;
    g.DigitChoices = 1;
    g.MaxNumberList = {9, 4, 0, 0};
    g.TrueOrFalse = 0;
    g.RandomQuestion->SetText("one");
    g.randomQuestion2->SetText("two");
    // Player 2's method writes to the second label alone; operation 3 gives the minus sign.
    g.GetComponent<RenderingQuestionAnswers>()->RenderingQuestionAnswers2();
    EXPECT_EQ(g.RandomQuestion->text(), "one");
    EXPECT_EQ(g.randomQuestion2->text(), "9 - 4 =  ?      <sprite=0>");
}

// Every question is sized beforehand for its answered forms, in both players' labels, and
// keeps to one line: the answered question, whichever the verdict, is one of them.
TEST_F(DuelRenderingTest, EachQuestionIsSizedForBothOfItsAnsweredForms) {
    for (const char* scene : {"HardAddition", "HardMathDuel"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        // Long enough for the duel's four-second start as well as the single player's one second.
        Run(4.1f);
        TestingQuestions& g = q();
        const bool duel = std::string(scene) == "HardMathDuel";
        for (int question = 0; question < 3; ++question) {
            for (platform::Label* label : {g.RandomQuestion, duel ? g.randomQuestion2 : nullptr}) {
                if (label == nullptr) {
                    continue;
                }
                EXPECT_GT(label->minFontSize, 0.0f);
                EXPECT_LT(label->minFontSize, label->fontSize);
                const std::string forms = label->fitsAlso;
                const auto newline = forms.find('\n');
                // Fatal, because the split below needs the newline: the right form stands before
                // it and the wrong form at the end.
                ASSERT_NE(newline, std::string::npos) << forms;
                const std::string right = " =  " + std::to_string(g.result) + "      <sprite=1>";
                EXPECT_TRUE(forms.substr(0, newline).ends_with(right)) << forms;
                EXPECT_TRUE(forms.ends_with("<sprite=0>")) << forms;
            }
            // Player 2 answers in the duel: their own label is rewritten.
            platform::Label* own = duel ? g.randomQuestion2 : g.RandomQuestion;
            // Copied before the press, so that the answered text is compared with the forms set
            // while the question was still open.
            const std::string forms = own->fitsAlso;
            const int player = duel ? 2 : 0;
            // Rounds 0 and 2 answer right and round 1 wrong, so both forms are met. Player 0
            // selects the single player's buttons.
            ASSERT_TRUE(Press(question == 1 ? WrongButton(player) : RightButton(player)));
            EXPECT_NE(forms.find(own->text()), std::string::npos)
                << own->text() << " not among " << forms;
            Run(1.0f);
        }
    }
}

}  // namespace
}  // namespace mathquiz
