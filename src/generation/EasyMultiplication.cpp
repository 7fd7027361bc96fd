#include "generation/EasyMultiplication.h"

#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the range of each operand.
constexpr OperandBand kBands[] = {
    {5, 1, {{{0, 11}, {0, 11}}}},
    {20, 1, {{{1, 11}, {1, 11}}}},
    {23, 2, {{{0, 4}, {1, 4}, {2, 4}}}},
    {28, 3, {{{1, 4}, {2, 4}, {2, 4}, {1, 3}}}},
    {38, 1, {{{5, 11}, {3, 11}}}},
    {41, 2, {{{2, 5}, {2, 5}, {2, 5}}}},
    {44, 3, {{{1, 4}, {1, 4}, {1, 4}, {1, 3}}}},
    // question 45: the count is set back to 29 first
    {45, 3, {{{1, 4}, {1, 4}, {1, 4}, {1, 3}}}},
};

// After question 45 the game cycles through questions 30 to 45.
constexpr Progression<OperandBand> kProgression{45, 29, kBands};

}  // namespace

void EasyMultiplication::easyMultiplication() {
    MakeOperandQuestion(*this, TestingQuestions, GenerateDigits,
                        &mathquiz::TestingQuestions::MultiplicationCount, kProgression);
}

}  // namespace mathquiz
