#include "generation/Progression.h"

#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

void DrawBand(TestingQuestions& state, int& count, const Progression<OperandBand>& progression) {
    const OperandBand& band = CountQuestion(count, progression);
    state.DigitChoices = band.layout;
    const int operands = OperandCount(band.layout);
    for (int i = 0; i < operands; ++i) {
        const DrawRange range = band.operands[static_cast<std::size_t>(i)];
        state.MaxNumberList[static_cast<std::size_t>(i)] =
            platform::RandomRange(range.low, range.high);
    }
}

}  // namespace mathquiz
