#include "generation/EasyMixed.h"

#include "generation/EasyAddition.h"
#include "generation/EasyDivision.h"
#include "generation/EasyMultiplication.h"
#include "generation/EasySubtraction.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// The indices into FunctionNumber the draw picks from: 0 to 3, the codes 1 to 4.
constexpr DrawRange kOperationIndices{0, 4};

}  // namespace

void EasyMixed::easyMixed() {
    FindSiblings(*this, TestingQuestions, EasyAddition, EasySubtraction, EasyMultiplication,
                 EasyDivision);
    MakeMixedQuestion(
        TestingQuestions, kOperationIndices,
        MixedOperation(1, EasyDivision, &mathquiz::EasyDivision::easyDivision),
        MixedOperation(2, EasyAddition, &mathquiz::EasyAddition::easyAddition),
        MixedOperation(3, EasySubtraction, &mathquiz::EasySubtraction::easySubtraction),
        MixedOperation(4, EasyMultiplication, &mathquiz::EasyMultiplication::easyMultiplication));
}

}  // namespace mathquiz
