/*
 * Turns a progression row into questions: the counter picks the band, the draws go into the shared
 * game state, and the composer runs last. For division only the dividend is drawn, and
 * FindingFactors works on it before the composer does. Bands that refuse primes go through
 * RejectPrimes, which draws again until the dividend passes.
 */
#include "generation/Progression.h"

#include "generation/FindingFactors.h"
#include "generation/GenerateDigits.h"
#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

void DrawBand(TestingQuestions& state, int& count, const Progression<OperandBand>& progression) {
    // The count goes up before the lookup: in kEasyAddition a count of 10 becomes 11, which lands
    // in the band ending at 15 and draws two operands from 1 to 9.
    const OperandBand& band = CountQuestion(count, progression);
    state.DigitChoices = band.layout;
    const int operands = OperandCount(band.layout);
    for (int i = 0; i < operands; ++i) {
        const DrawRange range = band.operands[static_cast<std::size_t>(i)];
        state.MaxNumberList[static_cast<std::size_t>(i)] =
            platform::RandomRange(range.low, range.high);
    }
}

// The counter is the one named by the count argument; the row's own count member is not read.
void MakeOperandQuestion(const platform::Component& generator, TestingQuestions*& state,
                         GenerateDigits*& composer, int TestingQuestions::*count,
                         const Progression<OperandBand>& progression) {
    if (!FindSiblings(generator, state, composer)) {
        return;
    }
    DrawBand(*state, state->*count, progression);
    composer->generateDigits();
}

void MakeDivisionQuestion(const platform::Component& generator, TestingQuestions*& state,
                          GenerateDigits*& composer, FindingFactors*& factors,
                          const Progression<DivisionBand>& progression) {
    if (!FindSiblings(generator, state, composer, factors)) {
        return;
    }
    const DivisionBand& band = CountQuestion(state->DivisionCount, progression);
    state->DigitChoices = band.layout;
    // A band with 0 leaves the earlier value standing, so the 2 set by questions 6 to 10 of
    // kEasyDivision is not overwritten here by its later bands.
    if (band.fixedVariableFactor != 0) {
        state->FixedVariableFactor = band.fixedVariableFactor;
    }
    state->MaxNumberList[0] = platform::RandomRange(band.dividend.low, band.dividend.high);
    if (band.primesRedrawn) {
        RejectPrimes(*state, *composer, *factors, progression);
    } else {
        factors->findingFactors();
        composer->generateDigits();
    }
}

// Loops while isPrime leaves PrimeCounter at 1; the factors are looked up only for the dividend
// that is kept.
void RejectPrimes(TestingQuestions& state, GenerateDigits& composer, FindingFactors& factors,
                  const Progression<DivisionBand>& progression) {
    while (true) {
        factors.isPrime();
        if (state.PrimeCounter != 1) {
            break;
        }
        RedrawDividend(state, progression);
        // Cleared so that the next isPrime call starts from 0, not from the rejected dividend's
        // result.
        state.PrimeCounter = 0;
    }
    factors.findingFactors();
    state.PrimeCounter = 0;
    composer.generateDigits();
}

void RedrawDividend(TestingQuestions& state, const Progression<DivisionBand>& progression) {
    // Reads the count after any wrap: question 64 of kHardDivision first draws from 100 to 1000,
    // but the count is then 32, so a redraw gives 300 to 500.
    const DrawRange range = BandFor(progression, state.DivisionCount).redraw;
    state.MaxNumberList[0] = platform::RandomRange(range.low, range.high);
}

int DrawOperationCode(TestingQuestions& state, DrawRange indices) {
    const int index = platform::RandomRange(indices.low, indices.high);
    state.CheckFunctionNumber = state.FunctionNumber[static_cast<std::size_t>(index)];
    return state.CheckFunctionNumber;
}

}  // namespace mathquiz
