// The division questions with scripted draws: the divisor drawn from the dividend's own
// divisors, the prime dividend that stays in the first easy bands, the second divisor
// from the first quotient, and the redraw of a prime from the range of the current
// count at the wrap questions.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "support/QuizScene.h"

namespace mathquiz::test {
namespace {

struct DivisionCase {
    const char* name;
    const char* scene;
    int countBefore;  // DivisionCount before the first question
    int questions;
    std::vector<int> draws;
    std::vector<std::pair<int, int>> asked;  // the (low, high) of every draw
    std::string text;                        // of the last question
    int result;
    int countAfter;
};

// Test output names the case, not the bytes of the row.
void PrintTo(const DivisionCase& c, std::ostream* os) {
    *os << c.scene << ": " << c.name;
}

class DivisionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(DivisionTest, DrawsDividendAndDivisors) {
    const DivisionCase& c = GetParam();
    QuizScene scene(c.scene);
    TestingQuestions& s = *scene.state;
    s.DivisionCount = c.countBefore;

    platform::ScriptedDraws draws(c.draws);
    for (int i = 0; i < c.questions; ++i) {
        scene.Ask();
    }
    std::vector<std::pair<int, int>> asked;
    for (const auto& ask : draws.asked()) {
        asked.emplace_back(ask.low, ask.high);
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(scene.question(), c.text);
    EXPECT_EQ(s.result, c.result);
    EXPECT_EQ(s.DivisionCount, c.countAfter);
    EXPECT_EQ(s.FactorCounter, 0);
    EXPECT_EQ(s.PrimeCounter, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, DivisionTest,
    ::testing::Values(
        // Question 1: the list of 2 is 1, 2 and the number itself is left out.
        DivisionCase{.name = "EasyFirstBandDividesByOne",
                     .scene = "EasyDivision",
                     .countBefore = 0,
                     .questions = 1,
                     .draws = {2, 0},
                     .asked = {{2, 11}, {0, 1}},
                     .text = "2 / 1 =  ?",
                     .result = 2,
                     .countAfter = 1},
        // Question 7: the list of 17 from 2 holds 17 alone, and RandomRange(0, 0) takes it.
        DivisionCase{.name = "EasyPrimeStaysInSecondBand",
                     .scene = "EasyDivision",
                     .countBefore = 6,
                     .questions = 1,
                     .draws = {17, 0},
                     .asked = {{2, 21}, {0, 0}},
                     .text = "17 / 17 =  ?",
                     .result = 1,
                     .countAfter = 7},
        // Question 36: 12 / 6 leaves the prime 2, which is its own second divisor.
        DivisionCase{.name = "EasyThreeOperands",
                     .scene = "EasyDivision",
                     .countBefore = 35,
                     .questions = 1,
                     .draws = {12, 3, 0},
                     .asked = {{2, 31}, {0, 4}, {0, 0}},
                     .text = "12 / 6 / 2 =  ?",
                     .result = 1,
                     .countAfter = 36},
        // Question 40 draws from (2, 41) but sets the count to 11 first, so the prime 37 is
        // drawn again from the range of count 11.
        DivisionCase{.name = "EasyWrapRedrawsFromRestartRange",
                     .scene = "EasyDivision",
                     .countBefore = 39,
                     .questions = 1,
                     .draws = {37, 30, 2, 1},
                     .asked = {{2, 41}, {2, 31}, {0, 6}, {0, 2}},
                     .text = "30 / 5 / 3 =  ?",
                     .result = 2,
                     .countAfter = 11},
        // Question 64 draws from (100, 1001), redraws the prime 997 from the range of count
        // 32; question 33 then draws from (300, 501).
        DivisionCase{.name = "HardWrapRedrawsFromRestartRange",
                     .scene = "HardDivision",
                     .countBefore = 63,
                     .questions = 2,
                     .draws = {997, 300, 0, 301, 1},
                     .asked = {{100, 1001}, {300, 501}, {0, 16}, {300, 501}, {0, 2}},
                     .text = "301 / 43 =  ?",
                     .result = 7,
                     .countAfter = 33},
        // Medium question 60 draws from (100, 201); the prime 101 is drawn again from the
        // range of count 10.
        DivisionCase{.name = "MediumWrapRedrawsFromRestartRange",
                     .scene = "MediumDivision",
                     .countBefore = 59,
                     .questions = 1,
                     .draws = {101, 60, 0, 5},
                     .asked = {{100, 201}, {50, 101}, {0, 10}, {0, 6}},
                     .text = "60 / 2 / 15 =  ?",
                     .result = 2,
                     .countAfter = 10},
        // Hard questions 29 to 31 draw from (200, 301) but redraw from (200, 501).
        DivisionCase{.name = "HardRedrawRangeDiffersFromFirstDraw",
                     .scene = "HardDivision",
                     .countBefore = 28,
                     .questions = 1,
                     .draws = {211, 400, 0, 0},
                     .asked = {{200, 301}, {200, 501}, {0, 13}, {0, 10}},
                     .text = "400 / 2 / 2 =  ?",
                     .result = 100,
                     .countAfter = 29},
        // In an easy mixed scene code 1 takes the easy path, where question 1 lists from 1.
        DivisionCase{.name = "EasyMixedUsesEasyPath",
                     .scene = "EasyMixed",
                     .countBefore = 0,
                     .questions = 1,
                     .draws = {0, 9, 1},
                     .asked = {{0, 4}, {2, 11}, {0, 2}},
                     .text = "9 / 3 =  ?",
                     .result = 3,
                     .countAfter = 1}),
    [](const ::testing::TestParamInfo<DivisionCase>& c) { return c.param.name; });

}  // namespace
}  // namespace mathquiz::test
