/*
 * Advances a counter in the game state, fills in the operands of the band it reaches and runs the
 * composer last.
 */
#include "generation/OperandGenerator.h"

#include "generation/GenerateDigits.h"
#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

void MakeOperandQuestion(const platform::Component& generator, TestingQuestions*& state,
                         GenerateDigits*& composer, const Progression<OperandBand>& row) {
    if (!FindSiblings(generator, state, composer)) {
        // Leaving before the count means a missing sibling uses up no question number.
        return;
    }
    const OperandBand& band = CountQuestion(state->*row.count, row);
    state->DigitChoices = band.layout;
    // Layout 5 gives (5 - 1) % 3 + 2 = 3 operands; the fourth entry keeps its old value.
    const int operands = OperandCount(band.layout);
    for (int i = 0; i < operands; ++i) {
        const DrawRange range = band.operands[static_cast<std::size_t>(i)];
        state->MaxNumberList[static_cast<std::size_t>(i)] =
            platform::RandomRange(range.low, range.high);
    }
    composer->generateDigits();
}

}  // namespace mathquiz
