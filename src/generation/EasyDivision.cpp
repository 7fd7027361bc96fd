#include "generation/EasyDivision.h"

#include "generation/FindingFactors.h"
#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the FixedVariableFactor it sets (0
// leaves it), the dividend's range, whether prime dividends are drawn again, and the
// range of such a redraw.
constexpr DivisionBand kBands[] = {
    {5, 1, 1, {2, 11}, false, {}},
    {10, 1, 2, {2, 21}, false, {}},
    {20, 1, 0, {2, 31}, true, {2, 31}},
    {25, 1, 0, {2, 41}, true, {2, 41}},
    {35, 1, 0, {2, 51}, true, {2, 51}},
    {37, 2, 0, {2, 31}, true, {2, 31}},
    {39, 2, 0, {2, 41}, true, {2, 41}},
    // question 40: the count is set back to 11 first, so a redraw uses the
    // range of count 11
    {40, 2, 0, {2, 41}, true, {2, 31}},
};

// After question 40 the game cycles through questions 12 to 40.
constexpr Progression<DivisionBand> kProgression{40, 11, kBands};

}  // namespace

void EasyDivision::easyDivision() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    GenerateDigits = GetComponent<mathquiz::GenerateDigits>();
    FindingFactors = GetComponent<mathquiz::FindingFactors>();
    if (TestingQuestions == nullptr || GenerateDigits == nullptr || FindingFactors == nullptr) {
        return;
    }
    mathquiz::TestingQuestions& state = *TestingQuestions;
    const DivisionBand& band = CountQuestion(state.DivisionCount, kProgression);
    state.DigitChoices = band.layout;
    if (band.fixedVariableFactor != 0) {
        state.FixedVariableFactor = band.fixedVariableFactor;
    }
    state.MaxNumberList[0] = platform::RandomRange(band.dividend.low, band.dividend.high);
    if (band.primesRedrawn) {
        Minimize();
    } else {
        FindingFactors->findingFactors();
        GenerateDigits->generateDigits();
    }
}

void EasyDivision::Minimize() {
    mathquiz::TestingQuestions& state = *TestingQuestions;
    while (true) {
        FindingFactors->isPrime();
        if (state.PrimeCounter != 1) {
            break;
        }
        getRandomRange();
        state.PrimeCounter = 0;
    }
    FindingFactors->findingFactors();
    state.PrimeCounter = 0;
    GenerateDigits->generateDigits();
}

void EasyDivision::getRandomRange() {
    mathquiz::TestingQuestions& state = *TestingQuestions;
    const DrawRange range = BandFor(kProgression, state.DivisionCount).redraw;
    state.MaxNumberList[0] = platform::RandomRange(range.low, range.high);
}

}  // namespace mathquiz
