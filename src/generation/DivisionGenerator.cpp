/*
 * Turns one band of a division row into a finished question. The steps share the TestingQuestions
 * state and run in a fixed order: count, layout, dividend, divisors, text. Each later step reads
 * what the earlier ones stored there.
 */
#include "generation/DivisionGenerator.h"

#include "generation/FindingFactors.h"
#include "generation/GenerateDigits.h"
#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

void MakeDivisionQuestion(const platform::Component& generator, TestingQuestions*& state,
                          GenerateDigits*& composer, FindingFactors*& factors,
                          const Progression<DivisionBand>& row) {
    if (!FindSiblings(generator, state, composer, factors)) {
        return;
    }
    const DivisionBand& band = CountQuestion(state->*row.count, row);
    state->DigitChoices = band.layout;
    // A 0 in the band leaves FixedVariableFactor as it was.
    if (band.fixedVariableFactor != 0) {
        state->FixedVariableFactor = band.fixedVariableFactor;
    }
    state->MaxNumberList[0] = platform::RandomRange(band.dividend.low, band.dividend.high);
    if (band.primesRedrawn) {
        RejectPrimes(*state, *composer, *factors, row);
    } else {
        // The divisors go first: the composer reads them from MaxNumberList.
        factors->findingFactors();
        composer->generateDigits();
    }
}

void RejectPrimes(TestingQuestions& state, GenerateDigits& composer, FindingFactors& factors,
                  const Progression<DivisionBand>& row) {
    while (true) {
        factors.isPrime();
        if (state.PrimeCounter != 1) {
            break;
        }
        RedrawDividend(state, row);
        // isPrime adds to the counter, so without this reset 7 followed by 11 would reach 2 and 11
        // would pass as not prime.
        state.PrimeCounter = 0;
    }
    factors.findingFactors();
    // The next question's test must also start from 0.
    state.PrimeCounter = 0;
    composer.generateDigits();
}

void RedrawDividend(TestingQuestions& state, const Progression<DivisionBand>& row) {
    const DrawRange range = BandFor(row, state.*row.count).redraw;
    state.MaxNumberList[0] = platform::RandomRange(range.low, range.high);
}

}  // namespace mathquiz
