// The questions of practice sets: for a table of sets, 10,000 seeded questions each stay
// inside the set, have exactly one answer, offer it once among four distinct choices with
// none negative, and show every shape the set asks for; and the exact draws of one
// question and its choices.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/Random.h"
#include "practice/PracticeQuestion.h"

namespace mathquiz {
namespace {

using Op = PracticeOperation;
using Shape = PracticeShape;

PracticeSet Set(std::vector<Op> operations, std::vector<int> tables, int largest,
                std::vector<Shape> shapes, bool typed) {
    PracticeSet set = DefaultPracticeSet();
    set.operations = std::move(operations);
    set.tables = std::move(tables);
    set.largest = largest;
    set.shapes = std::move(shapes);
    set.typed = typed;
    return set;
}

bool Listed(const std::vector<int>& tables, int n) {
    return std::find(tables.begin(), tables.end(), n) != tables.end();
}

// The question is a true fact of the set whose asked number is the only one that fits.
void ExpectInside(const PracticeSet& set, const PracticeQuestion& q) {
    ASSERT_TRUE(set.Has(q.operation));
    ASSERT_GE(std::min({q.a, q.b, q.c}), 0) << q.Text();
    const int hidden = q.Answer();
    int fits = 0;  // the numbers from 0 to 12000 that make the question true
    for (int n = 0; n <= 12000; ++n) {
        PracticeQuestion tried = q;
        (q.shape == Shape::Result ? tried.c : q.shape == Shape::Second ? tried.b : tried.a) = n;
        bool holds = false;
        switch (q.operation) {
            case Op::Addition:
                holds = tried.a + tried.b == tried.c;
                break;
            case Op::Subtraction:
                holds = tried.a - tried.b == tried.c;
                break;
            case Op::Multiplication:
                holds = tried.a * tried.b == tried.c;
                break;
            case Op::Division:
                holds = tried.b != 0 && tried.a == tried.b * tried.c;
                break;
        }
        fits += holds ? 1 : 0;
        if (fits > 1) {
            break;
        }
    }
    ASSERT_EQ(fits, 1) << q.Text() << " has " << hidden << " and another answer";
    switch (q.operation) {
        case Op::Addition:
        case Op::Subtraction:
            ASSERT_LE(std::max({q.a, q.b, q.c}), set.largest) << q.Text();
            break;
        case Op::Multiplication:
            ASSERT_TRUE((Listed(set.tables, q.a) && q.b <= 12) ||
                        (Listed(set.tables, q.b) && q.a <= 12))
                << q.Text();
            break;
        case Op::Division:
            ASSERT_TRUE((Listed(set.tables, q.b) && q.c <= 12) ||
                        (Listed(set.tables, 0) && q.a == 0 && q.b <= 12))
                << q.Text();
            break;
    }
    ASSERT_LE(std::to_string(hidden).size(), static_cast<std::size_t>(PracticeEntryDigits(set)));
}

TEST(PracticeQuestions, TenThousandOfEachSetStayInsideItWithOneRightChoice) {
    const std::vector<Shape> all{Shape::Result, Shape::Second, Shape::First};
    const std::vector<PracticeSet> sets{
        Set({Op::Addition}, {}, 10, all, false),
        Set({Op::Subtraction}, {}, 20, all, true),
        Set({Op::Multiplication}, {2, 5, 10}, 20, all, false),
        Set({Op::Division}, {7}, 20, all, false),
        Set({Op::Addition, Op::Subtraction, Op::Multiplication, Op::Division},
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1000, all, false),
        Set({Op::Multiplication, Op::Division}, {0}, 20, all, true),
        Set({Op::Multiplication, Op::Division}, {12}, 20, all, false),
        Set({Op::Multiplication}, {0}, 20, {Shape::Second}, false),
        Set({Op::Multiplication}, {0, 3}, 20, {Shape::First}, false),
        Set({Op::Subtraction}, {}, 100, {Shape::Result}, false),
    };
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const PracticeSet& set = sets[s];
        SCOPED_TRACE(PracticeSetToText(set));
        platform::SeedRandom(1000 + s);
        std::set<Shape> shown;
        for (int i = 0; i < 10000; ++i) {
            const PracticeQuestion q = DrawPracticeQuestion(set);
            shown.insert(q.shape);
            ExpectInside(set, q);
            const std::array<int, 4> choices = PracticeChoices(q);
            ASSERT_EQ(std::count(choices.begin(), choices.end(), q.Answer()), 1) << q.Text();
            const std::set<int> distinct(choices.begin(), choices.end());
            ASSERT_EQ(distinct.size(), 4u) << q.Text();
            ASSERT_GE(*distinct.begin(), 0) << q.Text();
        }
        // Division by the 0 table cannot ask for its divisor; every other shape shows.
        EXPECT_EQ(shown, std::set<Shape>(set.shapes.begin(), set.shapes.end()));
    }
}

TEST(PracticeQuestions, TheRightAnswerComesAtItsDrawnPlaceAmongNearMisses) {
    const PracticeSet set = Set({Op::Multiplication}, {7}, 20, {Shape::Result}, false);
    // operation, shape, table, the other number, table first, then the choices: the
    // right one's place and three picks among the near misses.
    const platform::ScriptedDraws draws({0, 0, 0, 8, 0, 2, 0, 0, 0});
    const PracticeQuestion q = DrawPracticeQuestion(set);
    EXPECT_EQ(q.Text(), "7 x 8 = ?");
    EXPECT_EQ(q.Answered(), "7 x 8 = 56");
    // The near misses, in order: 57, 55, 63, 49, 64, 48, 65, 66, 46.
    EXPECT_EQ(PracticeChoices(q), (std::array<int, 4>{57, 55, 56, 63}));
    EXPECT_EQ(draws.remaining(), 0u);
}

TEST(PracticeQuestions, TheTextsOfEachShape) {
    PracticeQuestion q{Op::Division, 56, 7, 8, Shape::Result};
    EXPECT_EQ(q.Text(), "56 / 7 = ?");
    q.shape = Shape::Second;
    EXPECT_EQ(q.Text(), "56 / ? = 8");
    EXPECT_EQ(q.Answer(), 7);
    q.shape = Shape::First;
    EXPECT_EQ(q.Text(), "? / 7 = 8");
    EXPECT_EQ(q.Answer(), 56);
}

TEST(PracticeQuestions, TheKeypadTakesTheLargestAnswersDigitsAndOneMore) {
    EXPECT_EQ(PracticeEntryDigits(Set({Op::Multiplication}, {2, 5, 10}, 20, {Shape::Result}, true)),
              4);  // 120
    EXPECT_EQ(PracticeEntryDigits(Set({Op::Multiplication}, {2, 5}, 20, {Shape::Second}, true)),
              3);  // 12
    EXPECT_EQ(PracticeEntryDigits(Set({Op::Addition}, {}, 1000, {Shape::First}, true)), 5);
}

}  // namespace
}  // namespace mathquiz
