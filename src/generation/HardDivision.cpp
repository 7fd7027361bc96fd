#include "generation/HardDivision.h"

#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the FixedVariableFactor it sets (0
// leaves it), the dividend's range, whether prime dividends are drawn again, and the
// range of such a redraw.
constexpr DivisionBand kBands[] = {
    {15, 1, 0, {100, 301}, true, {100, 301}},
    {18, 2, 0, {100, 301}, true, {100, 301}},
    {28, 1, 0, {150, 301}, true, {150, 301}},
    {31, 2, 0, {200, 301}, true, {200, 501}},
    {41, 1, 0, {300, 501}, true, {300, 501}},
    {44, 2, 0, {300, 501}, true, {300, 501}},
    {54, 1, 0, {400, 701}, true, {400, 701}},
    {63, 1, 0, {100, 1001}, true, {100, 1001}},
    // question 64: the count is set back to 32 first, so a redraw uses the
    // range of count 32
    {64, 1, 0, {100, 1001}, true, {300, 501}},
};

// After question 64 the game cycles through questions 33 to 64.
constexpr Progression<DivisionBand> kProgression{64, 32, kBands};

}  // namespace

void HardDivision::hardDivision() {
    MakeDivisionQuestion(*this, TestingQuestions, GenerateDigits, FindingFactors, kProgression);
}

void HardDivision::Minimize() {
    RejectPrimes(*TestingQuestions, *GenerateDigits, *FindingFactors, kProgression);
}

void HardDivision::getRandomRange() {
    RedrawDividend(*TestingQuestions, kProgression);
}

}  // namespace mathquiz
