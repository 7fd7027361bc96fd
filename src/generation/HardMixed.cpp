#include "generation/HardMixed.h"

#include "generation/HardAddition.h"
#include "generation/HardDivision.h"
#include "generation/HardMultiplication.h"
#include "generation/HardSubtraction.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// The indices into FunctionNumber the draw picks from: 1 to 4, the codes 2 to 5.
constexpr DrawRange kOperationIndices{1, 5};

}  // namespace

void HardMixed::hardMixed() {
    FindSiblings(*this, TestingQuestions, HardAddition, HardSubtraction, HardMultiplication,
                 HardDivision);
    MakeMixedQuestion(
        TestingQuestions, kOperationIndices,
        MixedOperation(2, HardAddition, &mathquiz::HardAddition::hardAddition),
        MixedOperation(3, HardSubtraction, &mathquiz::HardSubtraction::hardSubtraction),
        MixedOperation(4, HardMultiplication, &mathquiz::HardMultiplication::hardMultiplication),
        MixedOperation(5, HardDivision, &mathquiz::HardDivision::hardDivision));
}

}  // namespace mathquiz
