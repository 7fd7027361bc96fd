#pragma once
// The shape of an operation's progression: bands of question numbers, each with its
// layout code and the range of every operand, and the wrap and restart values that
// make the later bands repeat for as long as a game lasts. Each generator holds its
// own table; this header holds what they share.

#include <array>
#include <span>

namespace mathquiz {

class TestingQuestions;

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

template <class Band>
struct Progression {
    int wrap = 0;     // the question number that sets the count back
    int restart = 0;  // the count it is set back to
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

// Counts the question, sets DigitChoices and draws the band's operands, index 0 first.
void DrawBand(TestingQuestions& state, int& count, const Progression<OperandBand>& progression);

}  // namespace mathquiz
