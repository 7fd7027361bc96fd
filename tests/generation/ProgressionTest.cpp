// Every progression through whole games: each question number lands in its band's
// layout and ranges through several wraps, subtraction never goes below 0, division
// always comes out even with no prime dividend where primes are drawn again, the mixed
// scenes draw their operation codes and walk each operation's own progression, and a
// scene name that differs only in letter case makes no question.
//
// The bands are written here as the game's rules state them, first and last question
// number of each band, apart from the game's own rows in SceneBands.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"
#include "scenes/PlayScene.h"
#include "support/QuizScene.h"

namespace mathquiz::test {
namespace {

// Plays whole quiz games question by question and holds each question against a table of bands
// kept apart from the game. A test reads an operation's counter, calls Ask on the scene, and
// passes the number it expected to ExpectQuestion, which finds the band and checks counter,
// layout, operands, result and text. The state under test is the TestingQuestions object that Ask
// changes, so the counter must be read before the call. Games run with seeded draws, with scripted
// draws that pin the exact ranges, and through mixed scenes where the operation is known only
// after the question is made.
struct Range {
    int low;
    int high;  // excluded
    // The upper end is left out, so {0, 10} holds 0 to 9. The same pairs are compared directly
    // with the bounds passed to the random draws, so both sides must keep this convention.
    bool Holds(int value) const { return value >= low && value < high; }
};

// One stretch of question numbers with the same rules. Both first and last belong to the band,
// unlike the ends of a Range. Operand range i describes MaxNumberList[i]; for division the layout,
// not the size of this list, tells how many divisors follow.
struct Band {
    int first;
    int last;
    // Compared with DigitChoices. Outside division, layouts 1 to 3 show 2 to 4 operands in index
    // order, while 4 to 6 show 2 to 4 operands in a drawn order. In division, layout 1 has one
    // divisor and layout 2 has two.
    int layout;
    std::vector<Range> operands;  // division: the dividend alone
    // The checks look for the value 1: together with layout 1 it lets the divisor list start at 1.
    // With any other value the smallest divisor accepted is 2.
    int fixedVariableFactor = 0;  // division: set to 1 or 2, 0 unchanged
    // When set, the finished dividend may not be prime, and it may come from either the first
    // range or the redraw range.
    bool primesRedrawn = false;   // division
    // Kept apart from the first range because the two can differ: questions 29 to 31 of
    // HardDivision draw from 200 to 300 but redraw from 200 to 500, so a dividend of 450 is right
    // there.
    Range redraw{0, 0};           // division
};

// The full course of one scene. Its bands must follow each other from question 1 to the wrap
// question without gap or overlap, since the tests look a band up by number and one of them uses
// the result without a check.
struct Progression {
    std::string scene;
    bool division;
    // The last question number before the counter is set back. This question is still asked and
    // has a band row of its own.
    int wrap;
    // The value left in the counter after the wrap question, not the next question's number. In
    // EasyAddition question 76 leaves 36, so the next question is number 37 and each later cycle
    // has 40 questions.
    int restart;
    std::vector<Band> bands;
};

// Test names and failure messages show the scene, not the bytes of the row.
void PrintTo(const Progression& p, std::ostream* os) {
    *os << p.scene;
}

// The table is a static inside the function, so it is built on first use, even when the test
// suites are registered before main runs, and references into it stay valid for the rest of the
// run. The wrap row can differ from the row before it: MediumSubtraction falls back to one
// subtraction at 77, and EasyDivision redraws from a smaller range at 40.
const std::vector<Progression>& Progressions() {
    static const std::vector<Progression> all = {
        {"EasyAddition",
         false,
         76,
         36,
         {
             {1, 10, 1, {{0, 10}, {0, 10}}},
             {11, 15, 1, {{1, 10}, {1, 10}}},
             {16, 25, 2, {{0, 10}, {1, 10}, {1, 10}}},
             {26, 35, 3, {{0, 10}, {1, 10}, {1, 10}, {1, 10}}},
             {36, 45, 4, {{10, 51}, {1, 10}}},
             {46, 55, 4, {{10, 100}, {1, 10}}},
             {56, 65, 5, {{10, 100}, {1, 10}, {1, 10}}},
             {66, 75, 6, {{10, 100}, {1, 10}, {1, 10}, {1, 10}}},
             {76, 76, 6, {{10, 100}, {1, 10}, {1, 10}, {1, 10}}},
         }},
        {"MediumAddition",
         false,
         105,
         75,
         {
             {1, 15, 4, {{10, 51}, {10, 51}}},
             {16, 30, 4, {{10, 100}, {10, 100}}},
             {31, 33, 5, {{10, 100}, {10, 100}, {1, 10}}},
             {34, 36, 6, {{10, 100}, {10, 100}, {1, 10}, {1, 10}}},
             {37, 46, 5, {{10, 100}, {10, 100}, {10, 100}}},
             {47, 49, 6, {{10, 100}, {10, 100}, {10, 100}, {1, 10}}},
             {50, 59, 6, {{10, 100}, {10, 100}, {10, 100}, {10, 100}}},
             {60, 64, 4, {{100, 1000}, {1, 10}}},
             {65, 69, 5, {{100, 1000}, {1, 10}, {1, 10}}},
             {70, 74, 6, {{100, 1000}, {1, 10}, {1, 10}, {1, 10}}},
             {75, 79, 4, {{100, 1000}, {10, 100}}},
             {80, 84, 5, {{100, 1000}, {10, 100}, {1, 10}}},
             {85, 89, 6, {{100, 1000}, {10, 100}, {1, 10}, {1, 10}}},
             {90, 94, 5, {{100, 1000}, {10, 100}, {10, 100}}},
             {95, 99, 6, {{100, 1000}, {10, 100}, {10, 100}, {1, 10}}},
             {100, 104, 6, {{100, 1000}, {10, 100}, {10, 100}, {10, 100}}},
             {105, 105, 6, {{100, 1000}, {10, 100}, {10, 100}, {10, 100}}},
         }},
        {"HardAddition",
         false,
         56,
         41,
         {
             {1, 9, 4, {{100, 1000}, {100, 1000}}},
             {10, 15, 5, {{100, 1000}, {100, 1000}, {1, 10}}},
             {16, 20, 6, {{100, 1000}, {100, 1000}, {1, 10}, {1, 10}}},
             {21, 25, 5, {{100, 1000}, {100, 1000}, {10, 100}}},
             {26, 30, 6, {{100, 1000}, {100, 1000}, {10, 100}, {1, 10}}},
             {31, 35, 6, {{100, 1000}, {100, 1000}, {10, 100}, {10, 100}}},
             {36, 40, 5, {{100, 1000}, {100, 1000}, {100, 1000}}},
             {41, 45, 6, {{100, 1000}, {100, 1000}, {100, 1000}, {1, 10}}},
             {46, 50, 6, {{100, 1000}, {100, 1000}, {100, 1000}, {10, 100}}},
             {51, 55, 6, {{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}}},
             {56, 56, 6, {{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}}},
         }},
        {"EasySubtraction",
         false,
         46,
         21,
         {
             {1, 5, 1, {{5, 10}, {0, 6}}},
             {6, 10, 1, {{8, 11}, {1, 9}}},
             {11, 15, 2, {{7, 11}, {1, 4}, {0, 4}}},
             {16, 20, 3, {{10, 15}, {1, 5}, {1, 5}, {1, 3}}},
             {21, 30, 1, {{10, 51}, {5, 11}}},
             {31, 35, 1, {{30, 71}, {5, 11}}},
             {36, 40, 1, {{50, 100}, {5, 11}}},
             {41, 45, 2, {{20, 100}, {5, 11}, {5, 11}}},
             {46, 46, 3, {{30, 100}, {5, 11}, {5, 11}, {5, 11}}},
         }},
        {"MediumSubtraction",
         false,
         77,
         46,
         {
             {1, 10, 1, {{30, 51}, {10, 31}}},
             {11, 20, 1, {{50, 100}, {10, 51}}},
             {21, 22, 2, {{60, 100}, {10, 51}, {1, 10}}},
             {23, 24, 3, {{70, 100}, {10, 51}, {1, 10}, {1, 10}}},
             {25, 26, 2, {{80, 100}, {10, 51}, {10, 31}}},
             {27, 28, 3, {{90, 100}, {10, 51}, {10, 31}, {1, 10}}},
             {29, 30, 3, {{90, 100}, {10, 41}, {10, 31}, {10, 21}}},
             {31, 40, 1, {{100, 200}, {1, 11}}},
             {41, 43, 2, {{100, 250}, {1, 11}, {1, 11}}},
             {44, 45, 3, {{100, 350}, {1, 11}, {1, 11}, {1, 11}}},
             {46, 55, 1, {{100, 400}, {10, 100}}},
             {56, 57, 2, {{200, 450}, {10, 100}, {1, 11}}},
             {58, 59, 3, {{200, 500}, {10, 100}, {1, 11}, {1, 11}}},
             {60, 62, 2, {{250, 600}, {10, 100}, {10, 100}}},
             {63, 72, 1, {{300, 600}, {10, 100}}},
             {73, 74, 3, {{300, 600}, {10, 100}, {10, 100}, {1, 11}}},
             {75, 76, 3, {{400, 1000}, {10, 100}, {10, 100}, {10, 100}}},
             {77, 77, 1, {{300, 600}, {10, 100}}},
         }},
        {"HardSubtraction",
         false,
         78,
         52,
         {
             {1, 10, 1, {{200, 401}, {100, 201}}},
             {11, 20, 1, {{300, 501}, {100, 201}}},
             {21, 25, 1, {{300, 501}, {100, 301}}},
             {26, 30, 2, {{400, 601}, {100, 391}, {1, 11}}},
             {31, 35, 3, {{500, 601}, {100, 401}, {1, 11}, {1, 11}}},
             {36, 45, 2, {{600, 801}, {100, 501}, {10, 101}}},
             {46, 48, 3, {{900, 1000}, {100, 701}, {10, 101}, {1, 11}}},
             {49, 51, 3, {{900, 1000}, {100, 701}, {10, 101}, {10, 101}}},
             {52, 61, 2, {{500, 1000}, {100, 301}, {100, 201}}},
             {62, 64, 2, {{700, 1000}, {100, 501}, {100, 201}}},
             {65, 67, 3, {{500, 1000}, {100, 201}, {100, 201}, {10, 101}}},
             {68, 72, 3, {{700, 1000}, {100, 301}, {100, 201}, {100, 201}}},
             {73, 77, 3, {{900, 1000}, {100, 401}, {100, 301}, {100, 201}}},
             {78, 78, 3, {{900, 1000}, {100, 401}, {100, 301}, {100, 201}}},
         }},
        {"EasyMultiplication",
         false,
         45,
         29,
         {
             {1, 5, 1, {{0, 11}, {0, 11}}},
             {6, 20, 1, {{1, 11}, {1, 11}}},
             {21, 23, 2, {{0, 4}, {1, 4}, {2, 4}}},
             {24, 28, 3, {{1, 4}, {2, 4}, {2, 4}, {1, 3}}},
             {29, 38, 1, {{5, 11}, {3, 11}}},
             {39, 41, 2, {{2, 5}, {2, 5}, {2, 5}}},
             {42, 44, 3, {{1, 4}, {1, 4}, {1, 4}, {1, 3}}},
             {45, 45, 3, {{1, 4}, {1, 4}, {1, 4}, {1, 3}}},
         }},
        {"MediumMultiplication",
         false,
         55,
         20,
         {
             {1, 2, 2, {{2, 6}, {2, 6}, {2, 6}}},
             {3, 4, 3, {{2, 6}, {2, 6}, {2, 4}, {1, 4}}},
             {5, 19, 4, {{10, 40}, {1, 4}}},
             {20, 34, 4, {{20, 60}, {3, 6}}},
             {35, 49, 4, {{20, 80}, {5, 11}}},
             {50, 54, 4, {{10, 100}, {1, 11}}},
             {55, 55, 4, {{10, 100}, {1, 11}}},
         }},
        {"HardMultiplication",
         false,
         74,
         39,
         {
             {1, 2, 5, {{10, 50}, {1, 4}, {1, 4}}},
             {3, 4, 6, {{10, 50}, {1, 4}, {1, 4}, {1, 3}}},
             {5, 9, 4, {{10, 21}, {10, 21}}},
             {10, 19, 4, {{10, 31}, {10, 31}}},
             {20, 29, 4, {{10, 41}, {10, 41}}},
             {30, 39, 4, {{10, 51}, {10, 51}}},
             {40, 41, 5, {{10, 31}, {10, 31}, {1, 3}}},
             {42, 43, 6, {{10, 31}, {10, 31}, {1, 3}, {1, 2}}},
             {44, 53, 4, {{10, 71}, {10, 31}}},
             {54, 63, 4, {{10, 71}, {10, 41}}},
             {64, 73, 4, {{10, 101}, {10, 101}}},
             {74, 74, 4, {{10, 101}, {10, 101}}},
         }},
        {"EasyDivision",
         true,
         40,
         11,
         {
             {1, 5, 1, {{2, 11}}, 1, false, {}},
             {6, 10, 1, {{2, 21}}, 2, false, {}},
             {11, 20, 1, {{2, 31}}, 0, true, {2, 31}},
             {21, 25, 1, {{2, 41}}, 0, true, {2, 41}},
             {26, 35, 1, {{2, 51}}, 0, true, {2, 51}},
             {36, 37, 2, {{2, 31}}, 0, true, {2, 31}},
             {38, 39, 2, {{2, 41}}, 0, true, {2, 41}},
             {40, 40, 2, {{2, 41}}, 0, true, {2, 31}},
         }},
        {"MediumDivision",
         true,
         60,
         10,
         {
             {1, 20, 1, {{50, 101}}, 0, true, {50, 101}},
             {21, 25, 2, {{50, 101}}, 0, true, {50, 101}},
             {26, 35, 1, {{100, 151}}, 0, true, {100, 151}},
             {36, 40, 2, {{100, 151}}, 0, true, {100, 151}},
             {41, 55, 1, {{100, 201}}, 0, true, {100, 201}},
             {56, 59, 2, {{100, 201}}, 0, true, {100, 201}},
             {60, 60, 2, {{100, 201}}, 0, true, {50, 101}},
         }},
        {"HardDivision",
         true,
         64,
         32,
         {
             {1, 15, 1, {{100, 301}}, 0, true, {100, 301}},
             {16, 18, 2, {{100, 301}}, 0, true, {100, 301}},
             {19, 28, 1, {{150, 301}}, 0, true, {150, 301}},
             {29, 31, 2, {{200, 301}}, 0, true, {200, 501}},
             {32, 41, 1, {{300, 501}}, 0, true, {300, 501}},
             {42, 44, 2, {{300, 501}}, 0, true, {300, 501}},
             {45, 54, 1, {{400, 701}}, 0, true, {400, 701}},
             {55, 63, 1, {{100, 1001}}, 0, true, {100, 1001}},
             {64, 64, 1, {{100, 1001}}, 0, true, {300, 501}},
         }},

    };
    return all;
}

enum class Op { Addition, Subtraction, Multiplication, Division };

// Reads the operation from the end of the name, with letter case counting. Division is what
// remains, so a mixed name such as EasyMixed would also come out as Division; pass only names of
// single-operation progressions.
Op OpOf(std::string_view scene) {
    if (scene.ends_with("Addition")) {
        return Op::Addition;
    }
    if (scene.ends_with("Subtraction")) {
        return Op::Subtraction;
    }
    if (scene.ends_with("Multiplication")) {
        return Op::Multiplication;
    }
    return Op::Division;
}

// Finds a row by its exact name. The reference points into the shared table, so it outlives the
// call and must not be used to change a row.
const Progression& ProgressionOf(std::string_view scene) {
    for (const Progression& p : Progressions()) {
        if (p.scene == scene) {
            return p;
        }
    }
    // A fatal assertion cannot be used in a function that returns a value. The failure is recorded
    // here and the first row returned, so the caller still has a valid reference while the test is
    // already marked as failed.
    ADD_FAILURE() << "no progression " << scene;
    return Progressions().front();
}

// Gives a reference to the live counter, so its value moves when a question is made. Callers that
// need the number from before a question must copy it into an int first.
int& CounterOf(TestingQuestions& s, Op op) {
    switch (op) {
        case Op::Addition:
            return s.AdditionCount;
        case Op::Subtraction:
            return s.SubtractionCount;
        case Op::Multiplication:
            return s.MultiplicationCount;
        // Division leaves the switch for the return at the end, which gives the function a return
        // on every path without a default label.
        case Op::Division:
            break;
    }
    return s.DivisionCount;
}

// Trial division up to the square root. For 49 it tries 2 to 7 and stops at 7; for 2 and 3 the
// loop does not run and they count as prime. Numbers below 2 are not prime, which matters for
// quotients as well as dividends.
bool IsPrime(int n) {
    if (n < 2) {
        return false;
    }
    for (int i = 2; i * i <= n; ++i) {
        if (n % i == 0) {
            return false;
        }
    }
    return true;
}

// Checks the divisor drawn for a number: a divisor other than the number itself unless
// the number is prime, and from 1 up only where the list starts at 1.
void ExpectDivisor(int number, int divisor, bool fromOne) {
    // Fatal, because the next check takes a remainder by this divisor.
    ASSERT_GT(divisor, 0);
    EXPECT_EQ(number % divisor, 0) << number << " / " << divisor;
    // A prime leaves one choice: 7 must be divided by 1 where the list starts at 1, and by 7
    // otherwise.
    if (IsPrime(number)) {
        EXPECT_EQ(divisor, fromOne ? 1 : number) << number;
    } else {
        // A composite number never gets itself as divisor. For 12 the choices are 2, 3, 4 and 6,
        // with 1 added where the list starts at 1. A number of 1 would fail both ways, as no
        // divisor lies below it.
        EXPECT_GE(divisor, fromOne ? 1 : 2) << number;
        EXPECT_LT(divisor, number);
    }
}

// Builds the text the question should show. The order list holds indexes into the operands:
// operands 12 and 5 with order {1, 0} and a plus sign give "5 + 12 =  ?". The two spaces before
// the question mark are part of the comparison.
std::string Text(const std::array<int, 4>& operands, const std::vector<int>& order,
                 const char* sign) {
    std::string text;
    for (std::size_t i = 0; i < order.size(); ++i) {
        text += (i > 0 ? sign : "") + std::to_string(operands[order[i]]);
    }
    return text + " =  ?";
}

// The question just made, as question number n of the progression.
void ExpectQuestion(const Progression& p, int n, TestingQuestions& s, const std::string& text) {
    SCOPED_TRACE(p.scene + " question " + std::to_string(n));
    // Picks the first band that contains n; as bands do not overlap, it is the only one.
    const auto band = std::find_if(p.bands.begin(), p.bands.end(),
                                   [n](const Band& b) { return b.first <= n && n <= b.last; });
    // Fatal, because the iterator is dereferenced from here on.
    ASSERT_NE(band, p.bands.end());
    const Op op = OpOf(p.scene);
    // The counter is checked after the question, so on the wrap question it already shows the
    // restart value. Question 105 of MediumAddition must leave 75, while question 104 leaves 104.
    EXPECT_EQ(CounterOf(s, op), n == p.wrap ? p.restart : n);
    // A wrong layout ends the check here, since the layout decides which operands and which order
    // list are read below.
    ASSERT_EQ(s.DigitChoices, band->layout);
    const auto& v = s.MaxNumberList;

    if (p.division) {
        const int dividend = v[0];
        // Both ranges are accepted because the finished question does not tell whether its
        // dividend came from the first draw or from a redraw after a prime.
        EXPECT_TRUE(band->operands[0].Holds(dividend) ||
                    (band->primesRedrawn && band->redraw.Holds(dividend)))
            << dividend;
        // Besides ruling out trivial questions, this is what keeps a first quotient at 2 or more:
        // a composite dividend has a proper divisor, so the second division always has something
        // to divide.
        if (band->primesRedrawn) {
            EXPECT_FALSE(IsPrime(dividend)) << dividend;
        }
        // Just the first band of EasyDivision meets both conditions, so questions 1 to 5 are where
        // a division by 1 is accepted.
        ExpectDivisor(dividend, v[1], band->layout == 1 && band->fixedVariableFactor == 1);
        // The remainder was checked above, so this integer division loses nothing.
        int quotient = dividend / v[1];
        std::vector<int> order{0, 1};
        // The second divisor is judged against the first quotient, not the dividend. For 24 / 4 /
        // 3 the quotient 6 must be divisible by 3, and the result is 2. Every band with this
        // layout redraws primes, so the quotient is never 1 here.
        if (band->layout == 2) {
            ExpectDivisor(quotient, v[2], false);
            quotient /= v[2];
            order.push_back(2);
        }
        EXPECT_EQ(s.result, quotient);
        EXPECT_EQ(text, Text(v, order, " / "));
        // Both counters must read 0 again once the question is finished, so that nothing counted
        // for one question carries into the next.
        EXPECT_EQ(s.FactorCounter, 0);
        EXPECT_EQ(s.PrimeCounter, 0);
        return;
    }

    const std::size_t count = band->operands.size();
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(band->operands[i].Holds(v[i])) << "operand " << i << " = " << v[i];
    }
    // Starts with index order, which is what layouts 1 to 3 show.
    std::vector<int> order(count);
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = static_cast<int>(i);
    }
    if (band->layout >= 4) {
        // Each operand count has its own order list in the game state, and reading the wrong one
        // would compare the text with an order this question did not use.
        switch (count) {
            case 2:
                order.assign(s.TwoNumInOneList.begin(), s.TwoNumInOneList.end());
                break;
            case 3:
                order.assign(s.ThreeNumInOneList.begin(), s.ThreeNumInOneList.end());
                break;
            default:
                order.assign(s.FourNumInOneList.begin(), s.FourNumInOneList.end());
                break;
        }
        // The second sequence is read only as far as the order list is long, so two operands must
        // use the indexes 0 and 1, three use 0 to 2, and four use 0 to 3. A repeated or missing
        // index fails.
        EXPECT_TRUE(
            std::is_permutation(order.begin(), order.end(), std::vector<int>{0, 1, 2, 3}.begin()))
            << "order list";
    }
    // The result is worked out in index order even when the text shows another order. That makes
    // no difference to sums and products, and the subtraction bands use layouts 1 to 3, where text
    // and index order agree.
    int expected = v[0];
    for (std::size_t i = 1; i < count; ++i) {
        switch (op) {
            case Op::Addition:
                expected += v[i];
                break;
            case Op::Subtraction:
                expected -= v[i];
                break;
            default:
                expected *= v[i];
                break;
        }
    }
    EXPECT_EQ(s.result, expected);
    // Comparing with the expected value would let a negative difference through when the operands
    // themselves allow it, so the floor is checked on its own. It can be reached exactly: 10 - 4 -
    // 4 - 2 is a possible question 16 of EasySubtraction.
    if (op == Op::Subtraction) {
        EXPECT_GE(s.result, 0);
    }
    const char* sign = op == Op::Addition ? " + " : op == Op::Subtraction ? " - " : " x ";
    EXPECT_EQ(text, Text(v, order, sign));
}

// Names each test instance after its scene. The test library accepts letters and digits in such
// names and needs them to be unique within a suite, so a new scene name must keep to that.
std::string SceneNameOf(const ::testing::TestParamInfo<Progression>& info) {
    return info.param.scene;
}

// Enough questions for two whole cycles after the first wrap.
int GameLength(const Progression& p) {
    // For EasyAddition this is 76 + 2 * 40 + 1 = 157 questions: the first pass, two cycles from 37
    // to 76, and one more question to show that the third wrap also restarts correctly.
    return p.wrap + 2 * (p.wrap - p.restart) + 1;
}

class ProgressionTest : public ::testing::TestWithParam<Progression> {};

// Runs ten games with fixed seeds, so a failure repeats with the same numbers. The seed is set
// before the scene is built, and each game has a new scene whose first question is number 1.
TEST_P(ProgressionTest, SeededGamesFollowTheBands) {
    const Progression& p = GetParam();
    const Op op = OpOf(p.scene);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        platform::SeedRandom(seed);
        QuizScene scene(p.scene);
        TestingQuestions& s = *scene.state;
        // Stops at the first bad question. Going on would report the same fault again for question
        // after question, and the later seeds are skipped for the same reason.
        for (int q = 0; q < GameLength(p) && !HasFailure(); ++q) {
            // Taken before Ask, which moves the counter and may set it back to the restart value.
            const int n = CounterOf(s, op) + 1;
            scene.Ask();
            ExpectQuestion(p, n, s, scene.question());
            // Single-operation scenes draw no operation code, so this stays 0; the mixed scenes
            // are where it changes.
            EXPECT_EQ(s.CheckFunctionNumber, 0);
        }
    }
}

// Every draw of every question as the rules list it, index 0 first, with the lowest,
// the highest and the most demanding values of each range.
class OperandDrawTest : public ::testing::TestWithParam<Progression> {};

// For each question this builds the list of numbers to hand out and, beside it, the list of bounds
// the game should ask for. The numbers drive the question to the edges of its ranges, and the
// bounds are compared afterwards.
TEST_P(OperandDrawTest, ScriptedGameDrawsExactlyTheBandRanges) {
    const Progression& p = GetParam();
    const Op op = OpOf(p.scene);
    QuizScene scene(p.scene);
    TestingQuestions& s = *scene.state;
    for (int q = 0; q < GameLength(p) && !HasFailure(); ++q) {
        const int n = CounterOf(s, op) + 1;
        // Dereferenced without a check for a miss, which relies on the bands covering each number
        // from 1 to the wrap question.
        const Band& band = *std::find_if(p.bands.begin(), p.bands.end(), [n](const Band& b) {
            return b.first <= n && n <= b.last;
        });
        std::vector<int> draws;
        std::vector<std::pair<int, int>> ranges;
        for (std::size_t i = 0; i < band.operands.size(); ++i) {
            const Range r = band.operands[i];
            // By turns: every value lowest, every value highest, operand 0 lowest and the
            // others highest (the smallest difference).
            const bool low = q % 3 == 0 || (q % 3 == 2 && i == 0);
            // The upper bound is excluded, hence the minus one. Question 21 of EasySubtraction
            // falls on the third turn and gets 10 as the lowest first operand and 10 as the
            // highest second one, a difference of exactly 0.
            draws.push_back(low ? r.low : r.high - 1);
            ranges.emplace_back(r.low, r.high);
        }
        // These layouts draw their order after the operands, with one draw from 0 up to the
        // operand count for each operand. The same number is scripted for all of them and changes
        // from question to question: with three operands and q = 4 each is 1. ExpectQuestion then
        // confirms that the order is still a permutation.
        if (band.layout >= 4) {
            const int k = static_cast<int>(band.operands.size());
            for (int i = 0; i < k; ++i) {
                draws.push_back(q % k);
                ranges.emplace_back(0, k);
            }
        }
        // Must exist before Ask, and is made anew for each question so that its record of asked
        // bounds covers this question alone.
        platform::ScriptedDraws script(draws);
        scene.Ask();
        std::vector<std::pair<int, int>> asked;
        for (const auto& a : script.asked()) {
            asked.emplace_back(a.low, a.high);
        }
        // Comparing whole lists also catches a draw too many, a draw too few, or the right draws
        // in the wrong order.
        EXPECT_EQ(asked, ranges) << p.scene << " question " << n;
        ExpectQuestion(p, n, s, scene.question());
    }
}

INSTANTIATE_TEST_SUITE_P(AllOperations, ProgressionTest, ::testing::ValuesIn(Progressions()),
                         SceneNameOf);

// Division draws depend on the dividend's divisors; DivisionTest scripts them.
std::vector<Progression> OperandProgressions() {
    std::vector<Progression> operand;
    std::copy_if(Progressions().begin(), Progressions().end(), std::back_inserter(operand),
                 [](const Progression& p) { return !p.division; });
    return operand;
}

INSTANTIATE_TEST_SUITE_P(AdditionSubtractionMultiplication, OperandDrawTest,
                         ::testing::ValuesIn(OperandProgressions()), SceneNameOf);

struct MixedCase {
    const char* scene;
    const char* difficulty;
    // The position stands for the operation, in the order addition, subtraction, multiplication,
    // division, and the value is the code the game reports. Only the division code depends on
    // difficulty: 1 for easy scenes, 5 for medium and hard ones.
    std::array<int, 4> codes;  // the operation codes drawn
};

void PrintTo(const MixedCase& c, std::ostream* os) {
    *os << c.scene;
}

class MixedTest : public ::testing::TestWithParam<MixedCase> {};

TEST_P(MixedTest, DrawsCodesAndWalksEachOperationsOwnProgression) {
    const MixedCase& c = GetParam();
    // This order ties together the codes, the names, the saved counters and the tally of draws,
    // which are all indexed by the same position. Change one and the others must follow.
    static constexpr std::array<Op, 4> kOps{Op::Addition, Op::Subtraction, Op::Multiplication,
                                            Op::Division};
    static const char* const kNames[] = {"Addition", "Subtraction", "Multiplication", "Division"};
    // Counted over all six seeds, up to 1800 questions, so one game without a certain operation
    // would not fail the test.
    std::array<int, 4> drawn{};  // by operation
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        platform::SeedRandom(seed);
        QuizScene scene(c.scene);
        TestingQuestions& s = *scene.state;
        for (int q = 0; q < 300 && !HasFailure(); ++q) {
            // All four counters are saved because the operation is not known until the question
            // has been made.
            std::array<int, 4> before{};
            for (std::size_t i = 0; i < 4; ++i) {
                before[i] = CounterOf(s, kOps[i]);
            }
            scene.Ask();
            // Codes 2, 3, 4 for addition, subtraction, multiplication; the difficulty's
            // division code last.
            const auto code = std::find(c.codes.begin(), c.codes.end(), s.CheckFunctionNumber);
            // Fatal, since an unknown code would give position 4, past the end of the arrays
            // indexed below.
            ASSERT_NE(code, c.codes.end()) << "code " << s.CheckFunctionNumber;
            // In an easy scene, code 1 is found at position 3 and so means division.
            const auto op = static_cast<std::size_t>(code - c.codes.begin());
            ++drawn[op];
            // Uses the difficulty and not the scene's own name, so Easy10Seconds and EasyMathDuel
            // follow the same EasyAddition rows as the plain addition scene.
            const Progression& p = ProgressionOf(std::string(c.difficulty) + kNames[op]);
            ExpectQuestion(p, before[op] + 1, s, scene.question());
            for (std::size_t i = 0; i < 4; ++i) {
                // The other three counters must stand still, so each operation moves through its
                // bands and wraps at its own pace.
                if (i != op) {
                    EXPECT_EQ(CounterOf(s, kOps[i]), before[i]) << kNames[i];
                }
            }
            // Not every scene has this second text. Where it is set, it must show the same
            // question as the first.
            if (s.randomQuestion2 != nullptr) {
                EXPECT_EQ(s.randomQuestion2->text(), scene.question());
            }
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GT(drawn[i], 0) << kNames[i];
    }
}

INSTANTIATE_TEST_SUITE_P(AllMixedScenes, MixedTest,
                         ::testing::Values(MixedCase{"EasyMixed", "Easy", {2, 3, 4, 1}},
                                           MixedCase{"Easy10Seconds", "Easy", {2, 3, 4, 1}},
                                           MixedCase{"EasyMathDuel", "Easy", {2, 3, 4, 1}},
                                           MixedCase{"MediumMixed", "Medium", {2, 3, 4, 5}},
                                           MixedCase{"Medium10Seconds", "Medium", {2, 3, 4, 5}},
                                           MixedCase{"MediumMathDuel", "Medium", {2, 3, 4, 5}},
                                           MixedCase{"HardMixed", "Hard", {2, 3, 4, 5}},
                                           MixedCase{"Hard10Seconds", "Hard", {2, 3, 4, 5}},
                                           MixedCase{"HardMathDuel", "Hard", {2, 3, 4, 5}}),
                         [](const ::testing::TestParamInfo<MixedCase>& c) {
                             return std::string(c.param.scene);
                         });

// Scene names are compared exactly: these scenes carry every component and make no
// question, draw nothing and write nothing.
TEST(ModeDispatch, NameDifferingOnlyInLetterCaseMakesNoQuestion) {
    for (const char* name : {"easyaddition", "EASYMIXED", "Easymathduel", "harddivision"}) {
        SCOPED_TRACE(name);
        // The play scene is set up as usual and only its name differs, so a missing question can
        // be put down to the name.
        platform::Engine engine({{name, scenes::SetupPlayScene}});
        ASSERT_TRUE(engine.LoadSceneNow(0));
        platform::GameObject* quiz = engine.Find("Quiz");
        ASSERT_NE(quiz, nullptr);
        TestingQuestions& s = *quiz->GetComponent<TestingQuestions>();
        // An empty script is in place before the dispatch, so any draw would show up in its
        // record.
        platform::ScriptedDraws none({});
        quiz->GetComponent<CheckingScenes>()->checkingScenes();
        EXPECT_EQ(none.asked().size(), 0u);
        EXPECT_EQ(s.AdditionCount + s.SubtractionCount + s.MultiplicationCount + s.DivisionCount,
                  0);
        EXPECT_EQ(s.CheckFunctionNumber, 0);
        EXPECT_EQ(s.DigitChoices, 0);
        EXPECT_EQ(s.RandomQuestion->text(), "");
    }
}

}  // namespace
}  // namespace mathquiz::test
