#include "generation/MediumMultiplication.h"

#include "generation/GenerateDigits.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// Last question number of the band, DigitChoices, the range of each operand.
constexpr OperandBand kBands[] = {
    {2, 2, {{{2, 6}, {2, 6}, {2, 6}}}},
    {4, 3, {{{2, 6}, {2, 6}, {2, 4}, {1, 4}}}},
    {19, 4, {{{10, 40}, {1, 4}}}},
    {34, 4, {{{20, 60}, {3, 6}}}},
    {49, 4, {{{20, 80}, {5, 11}}}},
    {54, 4, {{{10, 100}, {1, 11}}}},
    // question 55: the count is set back to 20 first
    {55, 4, {{{10, 100}, {1, 11}}}},
};

// After question 55 the game cycles through questions 21 to 55.
constexpr Progression<OperandBand> kProgression{55, 20, kBands};

}  // namespace

void MediumMultiplication::mediumMultiplication() {
    MakeOperandQuestion(*this, TestingQuestions, GenerateDigits,
                        &mathquiz::TestingQuestions::MultiplicationCount, kProgression);
}

}  // namespace mathquiz
