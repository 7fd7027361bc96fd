#include "generation/MediumMixed.h"

#include "generation/MediumAddition.h"
#include "generation/MediumDivision.h"
#include "generation/MediumMultiplication.h"
#include "generation/MediumSubtraction.h"
#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

void MediumMixed::mediumMixed() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    MediumAddition = GetComponent<mathquiz::MediumAddition>();
    MediumSubtraction = GetComponent<mathquiz::MediumSubtraction>();
    MediumMultiplication = GetComponent<mathquiz::MediumMultiplication>();
    MediumDivision = GetComponent<mathquiz::MediumDivision>();
    if (TestingQuestions == nullptr) {
        return;
    }
    const int index = platform::RandomRange(1, 5);
    TestingQuestions->CheckFunctionNumber =
        TestingQuestions->FunctionNumber[static_cast<std::size_t>(index)];
    switch (TestingQuestions->CheckFunctionNumber) {
        case 2:
            if (MediumAddition != nullptr) {
                MediumAddition->mediumAddition();
            }
            break;
        case 3:
            if (MediumSubtraction != nullptr) {
                MediumSubtraction->mediumSubtraction();
            }
            break;
        case 4:
            if (MediumMultiplication != nullptr) {
                MediumMultiplication->mediumMultiplication();
            }
            break;
        case 5:
            if (MediumDivision != nullptr) {
                MediumDivision->mediumDivision();
            }
            break;
        default:
            break;
    }
}

}  // namespace mathquiz
