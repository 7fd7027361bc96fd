#include "generation/HardMultiplication.h"

#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the range of each operand.
constexpr OperandBand kBands[] = {
    {2, 5, {{{10, 50}, {1, 4}, {1, 4}}}},
    {4, 6, {{{10, 50}, {1, 4}, {1, 4}, {1, 3}}}},
    {9, 4, {{{10, 21}, {10, 21}}}},
    {19, 4, {{{10, 31}, {10, 31}}}},
    {29, 4, {{{10, 41}, {10, 41}}}},
    {39, 4, {{{10, 51}, {10, 51}}}},
    {41, 5, {{{10, 31}, {10, 31}, {1, 3}}}},
    {43, 6, {{{10, 31}, {10, 31}, {1, 3}, {1, 2}}}},
    {53, 4, {{{10, 71}, {10, 31}}}},
    {63, 4, {{{10, 71}, {10, 41}}}},
    {73, 4, {{{10, 101}, {10, 101}}}},
    // question 74: the count is set back to 39 first
    {74, 4, {{{10, 101}, {10, 101}}}},
};

// After question 74 the game cycles through questions 40 to 74.
constexpr Progression<OperandBand> kProgression{74, 39, kBands};

}  // namespace

void HardMultiplication::hardMultiplication() {
    MakeOperandQuestion(*this, TestingQuestions, GenerateDigits,
                        &mathquiz::TestingQuestions::MultiplicationCount, kProgression);
}

}  // namespace mathquiz
