#include "generation/MediumDivision.h"

#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the FixedVariableFactor it sets (0
// leaves it), the dividend's range, whether prime dividends are drawn again, and the
// range of such a redraw.
constexpr DivisionBand kBands[] = {
    {20, 1, 0, {50, 101}, true, {50, 101}},
    {25, 2, 0, {50, 101}, true, {50, 101}},
    {35, 1, 0, {100, 151}, true, {100, 151}},
    {40, 2, 0, {100, 151}, true, {100, 151}},
    {55, 1, 0, {100, 201}, true, {100, 201}},
    {59, 2, 0, {100, 201}, true, {100, 201}},
    // question 60: the count is set back to 10 first, so a redraw uses the
    // range of count 10
    {60, 2, 0, {100, 201}, true, {50, 101}},
};

// After question 60 the game cycles through questions 11 to 60.
constexpr Progression<DivisionBand> kProgression{60, 10, kBands};

}  // namespace

void MediumDivision::mediumDivision() {
    MakeDivisionQuestion(*this, TestingQuestions, GenerateDigits, FindingFactors, kProgression);
}

void MediumDivision::Minimize() {
    RejectPrimes(*TestingQuestions, *GenerateDigits, *FindingFactors, kProgression);
}

void MediumDivision::getRandomRange() {
    RedrawDividend(*TestingQuestions, kProgression);
}

}  // namespace mathquiz
