#include "generation/MediumSubtraction.h"

#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the range of each operand.
constexpr OperandBand kBands[] = {
    {10, 1, {{{30, 51}, {10, 31}}}},
    {20, 1, {{{50, 100}, {10, 51}}}},
    {22, 2, {{{60, 100}, {10, 51}, {1, 10}}}},
    {24, 3, {{{70, 100}, {10, 51}, {1, 10}, {1, 10}}}},
    {26, 2, {{{80, 100}, {10, 51}, {10, 31}}}},
    {28, 3, {{{90, 100}, {10, 51}, {10, 31}, {1, 10}}}},
    {30, 3, {{{90, 100}, {10, 41}, {10, 31}, {10, 21}}}},
    {40, 1, {{{100, 200}, {1, 11}}}},
    {43, 2, {{{100, 250}, {1, 11}, {1, 11}}}},
    {45, 3, {{{100, 350}, {1, 11}, {1, 11}, {1, 11}}}},
    {55, 1, {{{100, 400}, {10, 100}}}},
    {57, 2, {{{200, 450}, {10, 100}, {1, 11}}}},
    {59, 3, {{{200, 500}, {10, 100}, {1, 11}, {1, 11}}}},
    {62, 2, {{{250, 600}, {10, 100}, {10, 100}}}},
    {72, 1, {{{300, 600}, {10, 100}}}},
    {74, 3, {{{300, 600}, {10, 100}, {10, 100}, {1, 11}}}},
    {76, 3, {{{400, 1000}, {10, 100}, {10, 100}, {10, 100}}}},
    // question 77: the count is set back to 46 first
    {77, 1, {{{300, 600}, {10, 100}}}},
};

// After question 77 the game cycles through questions 47 to 77.
constexpr Progression<OperandBand> kProgression{77, 46, kBands};

}  // namespace

void MediumSubtraction::mediumSubtraction() {
    MakeOperandQuestion(*this, TestingQuestions, GenerateDigits,
                        &mathquiz::TestingQuestions::SubtractionCount, kProgression);
}

}  // namespace mathquiz
