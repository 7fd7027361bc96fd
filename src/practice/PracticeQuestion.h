#pragma once
// The questions of a practice set: one fact `a op b = c` with one of its numbers asked
// for, drawn from the set's operations, tables or largest number and shapes through
// RandomRange; its text ("7 x ? = 56"), and the four choices offered for it.
//
// - Multiplication of table t: t x n with n from 0 to 12 (in either order); division of
//   table t: the same fact backwards, t x n / t = n, and for the table 0, 0 / n = 0.
// - Addition up to the largest number L: a + b = c with c from 1 to L; subtraction:
//   a - b = c with a from 1 to L and no negative result.
// - A question always has exactly one answer: a missing factor is never asked beside
//   a known factor of 0 (`0 x ? = 0`), so the numbers swap places there, and `0 / ? = 0`
//   is asked as `? / n = 0`.

#include <array>
#include <string>
#include <vector>

#include "practice/PracticeSet.h"

namespace mathquiz {

struct PracticeQuestion {
    PracticeOperation operation = PracticeOperation::Addition;
    int a = 0;  // a op b = c
    int b = 0;
    int c = 0;
    PracticeShape shape = PracticeShape::Result;

    // The number asked for.
    int Answer() const;
    // "7 x 8 = ?", "7 x ? = 56", "? x 8 = 56".
    std::string Text() const;
    // The same with the answer in its place: "7 x 8 = 56".
    std::string Answered() const;

    friend bool operator==(const PracticeQuestion&, const PracticeQuestion&) = default;
};

// A question of the set.
PracticeQuestion DrawPracticeQuestion(const PracticeSet& set);

// The right answer and three wrong ones that a child cannot rule out without working the
// question, in a shuffled order: none negative, no two equal, each a near miss where one
// is left (one off, off by a number of the question, a neighbouring fact of the table,
// the digits swapped, ten off).
std::array<int, 4> PracticeChoices(const PracticeQuestion& question);

// The largest answer a question of the set can have.
int LargestPracticeAnswer(const PracticeSet& set);

// The most digits the keypad takes for the set: those of its largest answer, and one more.
int PracticeEntryDigits(const PracticeSet& set);

}  // namespace mathquiz
