#include "generation/MediumMixed.h"

#include "generation/MediumAddition.h"
#include "generation/MediumDivision.h"
#include "generation/MediumMultiplication.h"
#include "generation/MediumSubtraction.h"
#include "generation/Progression.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// The indices into FunctionNumber the draw picks from: 1 to 4, the codes 2 to 5.
constexpr DrawRange kOperationIndices{1, 5};

}  // namespace

void MediumMixed::mediumMixed() {
    FindSiblings(*this, TestingQuestions, MediumAddition, MediumSubtraction, MediumMultiplication,
                 MediumDivision);
    MakeMixedQuestion(
        TestingQuestions, kOperationIndices,
        MixedOperation(2, MediumAddition, &mathquiz::MediumAddition::mediumAddition),
        MixedOperation(3, MediumSubtraction, &mathquiz::MediumSubtraction::mediumSubtraction),
        MixedOperation(4, MediumMultiplication,
                       &mathquiz::MediumMultiplication::mediumMultiplication),
        MixedOperation(5, MediumDivision, &mathquiz::MediumDivision::mediumDivision));
}

}  // namespace mathquiz
