#pragma once
// The shape of an operation's progression: bands of question numbers, each with its
// layout code and the range of every operand, and the wrap and restart values that
// make the later bands repeat for as long as a game lasts. Each generator holds its
// own table; this header holds what they share: the tables' shapes and the steps that
// make a question from a table, and the mixed draw that picks an operation's generator.

#include <array>
#include <span>

#include "platform/Component.h"

namespace mathquiz {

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

// Looks each sibling up again on the generator's own object and stores it in its field.
// True when every one of them is there.
template <class... Siblings>
bool FindSiblings(const platform::Component& generator, Siblings*&... fields) {
    ((fields = generator.GetComponent<Siblings>()), ...);
    return ((fields != nullptr) && ...);
}

// One question of an addition, subtraction or multiplication generator: looks the game
// state and the composer up again, counts the question in the operation's own counter,
// draws its band and composes it. Makes nothing when either sibling is missing.
void MakeOperandQuestion(const platform::Component& generator, TestingQuestions*& state,
                         GenerateDigits*& composer, int TestingQuestions::*count,
                         const Progression<OperandBand>& progression);

// One question of a division generator: looks the three siblings up again, counts the
// question in DivisionCount, sets DigitChoices (and FixedVariableFactor where the band
// sets it) and draws the dividend. A band without prime rejection lets a prime dividend
// stay and goes straight to the divisor choice and the composer; every other band
// rejects primes first. Makes nothing when a sibling is missing.
void MakeDivisionQuestion(const platform::Component& generator, TestingQuestions*& state,
                          GenerateDigits*& composer, FindingFactors*& factors,
                          const Progression<DivisionBand>& progression);

// The prime rejection: draws prime dividends again from the redraw range of the current
// DivisionCount until one is not prime, then chooses the divisors and composes the
// question.
void RejectPrimes(TestingQuestions& state, GenerateDigits& composer, FindingFactors& factors,
                  const Progression<DivisionBand>& progression);

// Draws MaxNumberList[0] again from the redraw range of the current DivisionCount.
void RedrawDividend(TestingQuestions& state, const Progression<DivisionBand>& progression);

// One operation a mixed draw can name: its code in FunctionNumber and the question of
// its generator, which is called only when the generator is there.
template <class Generator>
struct MixedOperation {
    MixedOperation(int operationCode, Generator* operationGenerator,
                   void (Generator::*operationQuestion)())
        : code(operationCode), generator(operationGenerator), makeQuestion(operationQuestion) {}

    void MakeIfDrawn(int drawn) const {
        if (drawn == code && generator != nullptr) {
            (generator->*makeQuestion)();
        }
    }

    int code;
    Generator* generator;
    void (Generator::*makeQuestion)();
};

// Draws an index into FunctionNumber from `indices`, records the code found there in
// CheckFunctionNumber and returns it.
int DrawOperationCode(TestingQuestions& state, DrawRange indices);

// The mixed selection: draws this question's operation, records its code and calls the
// generator of that code once; a code no operation has calls nothing. Does nothing
// without the game state.
template <class... Generators>
void MakeMixedQuestion(TestingQuestions* state, DrawRange indices,
                       const MixedOperation<Generators>&... operations) {
    if (state == nullptr) {
        return;
    }
    const int drawn = DrawOperationCode(*state, indices);
    (operations.MakeIfDrawn(drawn), ...);
}

}  // namespace mathquiz
