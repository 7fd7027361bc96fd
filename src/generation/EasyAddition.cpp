#include "generation/EasyAddition.h"

#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the range of each operand.
constexpr OperandBand kBands[] = {
    {10, 1, {{{0, 10}, {0, 10}}}},
    {15, 1, {{{1, 10}, {1, 10}}}},
    {25, 2, {{{0, 10}, {1, 10}, {1, 10}}}},
    {35, 3, {{{0, 10}, {1, 10}, {1, 10}, {1, 10}}}},
    {45, 4, {{{10, 51}, {1, 10}}}},
    {55, 4, {{{10, 100}, {1, 10}}}},
    {65, 5, {{{10, 100}, {1, 10}, {1, 10}}}},
    {75, 6, {{{10, 100}, {1, 10}, {1, 10}, {1, 10}}}},
    // question 76: the count is set back to 36 first
    {76, 6, {{{10, 100}, {1, 10}, {1, 10}, {1, 10}}}},
};

// After question 76 the game cycles through questions 37 to 76.
constexpr Progression<OperandBand> kProgression{76, 36, kBands};

}  // namespace

void EasyAddition::easyAddition() {
    MakeOperandQuestion(*this, TestingQuestions, GenerateDigits,
                        &mathquiz::TestingQuestions::AdditionCount, kProgression);
}

}  // namespace mathquiz
