#include "generation/EasyDivision.h"

#include "generation/Progression.h"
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
    MakeDivisionQuestion(*this, TestingQuestions, GenerateDigits, FindingFactors, kProgression);
}

void EasyDivision::Minimize() {
    RejectPrimes(*TestingQuestions, *GenerateDigits, *FindingFactors, kProgression);
}

void EasyDivision::getRandomRange() {
    RedrawDividend(*TestingQuestions, kProgression);
}

}  // namespace mathquiz
