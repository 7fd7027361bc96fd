#include "generation/EasyMixed.h"

#include "generation/EasyAddition.h"
#include "generation/EasyDivision.h"
#include "generation/EasyMultiplication.h"
#include "generation/EasySubtraction.h"
#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

void EasyMixed::easyMixed() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    EasyAddition = GetComponent<mathquiz::EasyAddition>();
    EasySubtraction = GetComponent<mathquiz::EasySubtraction>();
    EasyMultiplication = GetComponent<mathquiz::EasyMultiplication>();
    EasyDivision = GetComponent<mathquiz::EasyDivision>();
    if (TestingQuestions == nullptr) {
        return;
    }
    const int index = platform::RandomRange(0, 4);
    TestingQuestions->CheckFunctionNumber =
        TestingQuestions->FunctionNumber[static_cast<std::size_t>(index)];
    switch (TestingQuestions->CheckFunctionNumber) {
        case 1:
            if (EasyDivision != nullptr) {
                EasyDivision->easyDivision();
            }
            break;
        case 2:
            if (EasyAddition != nullptr) {
                EasyAddition->easyAddition();
            }
            break;
        case 3:
            if (EasySubtraction != nullptr) {
                EasySubtraction->easySubtraction();
            }
            break;
        case 4:
            if (EasyMultiplication != nullptr) {
                EasyMultiplication->easyMultiplication();
            }
            break;
        default:
            break;
    }
}

}  // namespace mathquiz
