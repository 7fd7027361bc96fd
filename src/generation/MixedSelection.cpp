/*
 * Picks a mixed question's operation by a random index into FunctionNumber.
 */
#include "generation/MixedSelection.h"

#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

int DrawOperationCode(const platform::Component& selection, TestingQuestions*& state,
                      DrawRange indices) {
    if (!FindSiblings(selection, state)) {
        return 0;
    }
    // The high end is excluded, so {1, 5} gives the indices 1 to 4.
    const int index = platform::RandomRange(indices.low, indices.high);
    state->CheckFunctionNumber = state->FunctionNumber[static_cast<std::size_t>(index)];
    return state->CheckFunctionNumber;
}

}  // namespace mathquiz
