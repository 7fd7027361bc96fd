#include "generation/HardAddition.h"

#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the range of each operand.
constexpr OperandBand kBands[] = {
    {9, 4, {{{100, 1000}, {100, 1000}}}},
    {15, 5, {{{100, 1000}, {100, 1000}, {1, 10}}}},
    {20, 6, {{{100, 1000}, {100, 1000}, {1, 10}, {1, 10}}}},
    {25, 5, {{{100, 1000}, {100, 1000}, {10, 100}}}},
    {30, 6, {{{100, 1000}, {100, 1000}, {10, 100}, {1, 10}}}},
    {35, 6, {{{100, 1000}, {100, 1000}, {10, 100}, {10, 100}}}},
    {40, 5, {{{100, 1000}, {100, 1000}, {100, 1000}}}},
    {45, 6, {{{100, 1000}, {100, 1000}, {100, 1000}, {1, 10}}}},
    {50, 6, {{{100, 1000}, {100, 1000}, {100, 1000}, {10, 100}}}},
    {55, 6, {{{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}}}},
    // question 56: the count is set back to 41 first
    {56, 6, {{{100, 1000}, {100, 1000}, {100, 1000}, {100, 1000}}}},
};

// After question 56 the game cycles through questions 42 to 56.
constexpr Progression<OperandBand> kProgression{56, 41, kBands};

}  // namespace

void HardAddition::hardAddition() {
    MakeOperandQuestion(*this, TestingQuestions, GenerateDigits,
                        &mathquiz::TestingQuestions::AdditionCount, kProgression);
}

}  // namespace mathquiz
