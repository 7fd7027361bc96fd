// The answered question: operator by scene or operation, operands in their shown
// order, the result and right mark or the question mark and wrong mark.

#include "answering/RenderingQuestionAnswers.h"

#include <gtest/gtest.h>

#include "support/PlayFixture.h"

namespace mathquiz {
namespace {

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
    g.TwoNumInOneList = {1, 0};
    g.ThreeNumInOneList = {2, 0, 1};
    g.FourNumInOneList = {3, 2, 1, 0};
    g.TrueOrFalse = c.verdict;
    g.result = c.result;
    g.RandomQuestion->SetText("before");
    g.GetComponent<RenderingQuestionAnswers>()->renderingQuestionAnswers();
    EXPECT_EQ(g.RandomQuestion->text(), c.expected != nullptr ? c.expected : "before");
}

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
    g.GetComponent<RenderingQuestionAnswers>()->RenderingQuestionAnswers2();
    EXPECT_EQ(g.RandomQuestion->text(), "one");
    EXPECT_EQ(g.randomQuestion2->text(), "9 - 4 =  ?      <sprite=0>");
}

}  // namespace
}  // namespace mathquiz
