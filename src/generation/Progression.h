#pragma once
// The shape of an operation's progression: bands of question numbers, each with its
// layout code and the range of every operand, and the wrap and restart values that
// make the later bands repeat for as long as a game lasts. The rows of the twelve
// single-operation scenes are in SceneBands; OperandGenerator and DivisionGenerator
// make the questions of a row. This header holds what every generator shares: the
// rows' shapes, the band lookup and the sibling lookups.

#include <array>
#include <span>

#include "platform/Component.h"

namespace mathquiz {

// The siblings every generator looks up.
class TestingQuestions;
class GenerateDigits;
class FindingFactors;

// The (low, high) of one RandomRange draw: low included, high excluded.
struct DrawRange {
    int low = 0;
    int high = 0;
};

// One band of an addition, subtraction or multiplication progression.
struct OperandBand {
    int last = 0;                         // last question number of the band
    int layout = 0;                       // DigitChoices
    std::array<DrawRange, 4> operands{};  // range of each entry of MaxNumberList, index 0 first
};

// One band of a division progression. Only the dividend is drawn; the divisors come
// from its own divisors.
struct DivisionBand {
    int last = 0;                 // last question number of the band
    int layout = 0;               // DigitChoices: 1 dividend / divisor, 2 with a second divisor
    int fixedVariableFactor = 0;  // the FixedVariableFactor the band sets; 0 leaves it
    DrawRange dividend{};         // the first draw of MaxNumberList[0]
    bool primesRedrawn = false;   // whether a prime dividend is drawn again
    DrawRange redraw{};           // the range of a redraw while the count is in this band
};

// The row of one single-operation scene: the operation's own counter in the game
// state and the progression it walks.
template <class Band>
struct Progression {
    int TestingQuestions::*count = nullptr;  // AdditionCount, ..., DivisionCount
    int wrap = 0;                            // the question number that sets the count back
    int restart = 0;                         // the count it is set back to
    std::span<const Band> bands;
};

// The band that question number n falls in. Past the last band, the last band.
template <class Band>
const Band& BandFor(const Progression<Band>& progression, int n) {
    for (const Band& band : progression.bands) {
        if (n <= band.last) {
            return band;
        }
    }
    return progression.bands.back();
}

// Counts one question in the operation's counter and returns its band. The question
// that reaches the wrap value sets the count back to the restart value first and is
// still drawn from the last band.
template <class Band>
const Band& CountQuestion(int& count, const Progression<Band>& progression) {
    const int n = ++count;
    if (n == progression.wrap) {
        count = progression.restart;
    }
    return BandFor(progression, n);
}

// How many entries of MaxNumberList a layout code uses: 1 and 4 two, 2 and 5 three,
// 3 and 6 four.
constexpr int OperandCount(int layout) {
    return (layout - 1) % 3 + 2;
}

// Looks each sibling up again on the generator's own object and stores it in its field.
// True when every one of them is there.
template <class... Siblings>
bool FindSiblings(const platform::Component& generator, Siblings*&... fields) {
    ((fields = generator.GetComponent<Siblings>()), ...);
    return ((fields != nullptr) && ...);
}

// Looks the sibling up again, stores it in its field and, when it is there, calls
// its operation once.
template <class Sibling>
void CallSibling(const platform::Component& generator, Sibling*& field,
                 void (Sibling::*operation)()) {
    if (FindSiblings(generator, field)) {
        (field->*operation)();
    }
}

}  // namespace mathquiz
