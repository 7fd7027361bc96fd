#include "generation/HardSubtraction.h"

#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the range of each operand.
constexpr OperandBand kBands[] = {
    {10, 1, {{{200, 401}, {100, 201}}}},
    {20, 1, {{{300, 501}, {100, 201}}}},
    {25, 1, {{{300, 501}, {100, 301}}}},
    {30, 2, {{{400, 601}, {100, 391}, {1, 11}}}},
    {35, 3, {{{500, 601}, {100, 401}, {1, 11}, {1, 11}}}},
    {45, 2, {{{600, 801}, {100, 501}, {10, 101}}}},
    {48, 3, {{{900, 1000}, {100, 701}, {10, 101}, {1, 11}}}},
    {51, 3, {{{900, 1000}, {100, 701}, {10, 101}, {10, 101}}}},
    {61, 2, {{{500, 1000}, {100, 301}, {100, 201}}}},
    {64, 2, {{{700, 1000}, {100, 501}, {100, 201}}}},
    {67, 3, {{{500, 1000}, {100, 201}, {100, 201}, {10, 101}}}},
    {72, 3, {{{700, 1000}, {100, 301}, {100, 201}, {100, 201}}}},
    {77, 3, {{{900, 1000}, {100, 401}, {100, 301}, {100, 201}}}},
    // question 78: the count is set back to 52 first
    {78, 3, {{{900, 1000}, {100, 401}, {100, 301}, {100, 201}}}},
};

// After question 78 the game cycles through questions 53 to 78.
constexpr Progression<OperandBand> kProgression{78, 52, kBands};

}  // namespace

void HardSubtraction::hardSubtraction() {
    MakeOperandQuestion(*this, TestingQuestions, GenerateDigits,
                        &mathquiz::TestingQuestions::SubtractionCount, kProgression);
}

}  // namespace mathquiz
