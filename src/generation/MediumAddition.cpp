#include "generation/MediumAddition.h"

#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the range of each operand.
constexpr OperandBand kBands[] = {
    {15, 4, {{{10, 51}, {10, 51}}}},
    {30, 4, {{{10, 100}, {10, 100}}}},
    {33, 5, {{{10, 100}, {10, 100}, {1, 10}}}},
    {36, 6, {{{10, 100}, {10, 100}, {1, 10}, {1, 10}}}},
    {46, 5, {{{10, 100}, {10, 100}, {10, 100}}}},
    {49, 6, {{{10, 100}, {10, 100}, {10, 100}, {1, 10}}}},
    {59, 6, {{{10, 100}, {10, 100}, {10, 100}, {10, 100}}}},
    {64, 4, {{{100, 1000}, {1, 10}}}},
    {69, 5, {{{100, 1000}, {1, 10}, {1, 10}}}},
    {74, 6, {{{100, 1000}, {1, 10}, {1, 10}, {1, 10}}}},
    {79, 4, {{{100, 1000}, {10, 100}}}},
    {84, 5, {{{100, 1000}, {10, 100}, {1, 10}}}},
    {89, 6, {{{100, 1000}, {10, 100}, {1, 10}, {1, 10}}}},
    {94, 5, {{{100, 1000}, {10, 100}, {10, 100}}}},
    {99, 6, {{{100, 1000}, {10, 100}, {10, 100}, {1, 10}}}},
    {104, 6, {{{100, 1000}, {10, 100}, {10, 100}, {10, 100}}}},
    // question 105: the count is set back to 75 first
    {105, 6, {{{100, 1000}, {10, 100}, {10, 100}, {10, 100}}}},
};

// After question 105 the game cycles through questions 76 to 105.
constexpr Progression<OperandBand> kProgression{105, 75, kBands};

}  // namespace

void MediumAddition::mediumAddition() {
    MakeOperandQuestion(*this, TestingQuestions, GenerateDigits,
                        &mathquiz::TestingQuestions::AdditionCount, kProgression);
}

}  // namespace mathquiz
