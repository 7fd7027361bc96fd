#include "generation/EasySubtraction.h"

#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the range of each operand.
constexpr OperandBand kBands[] = {
    {5, 1, {{{5, 10}, {0, 6}}}},
    {10, 1, {{{8, 11}, {1, 9}}}},
    {15, 2, {{{7, 11}, {1, 4}, {0, 4}}}},
    {20, 3, {{{10, 15}, {1, 5}, {1, 5}, {1, 3}}}},
    {30, 1, {{{10, 51}, {5, 11}}}},
    {35, 1, {{{30, 71}, {5, 11}}}},
    {40, 1, {{{50, 100}, {5, 11}}}},
    {45, 2, {{{20, 100}, {5, 11}, {5, 11}}}},
    // question 46: the count is set back to 21 first
    {46, 3, {{{30, 100}, {5, 11}, {5, 11}, {5, 11}}}},
};

// After question 46 the game cycles through questions 22 to 46.
constexpr Progression<OperandBand> kProgression{46, 21, kBands};

}  // namespace

void EasySubtraction::easySubtraction() {
    MakeOperandQuestion(*this, TestingQuestions, GenerateDigits,
                        &mathquiz::TestingQuestions::SubtractionCount, kProgression);
}

}  // namespace mathquiz
