#include "generation/HardMixed.h"

#include "generation/HardAddition.h"
#include "generation/HardDivision.h"
#include "generation/HardMultiplication.h"
#include "generation/HardSubtraction.h"
#include "platform/Random.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

void HardMixed::hardMixed() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    HardAddition = GetComponent<mathquiz::HardAddition>();
    HardSubtraction = GetComponent<mathquiz::HardSubtraction>();
    HardMultiplication = GetComponent<mathquiz::HardMultiplication>();
    HardDivision = GetComponent<mathquiz::HardDivision>();
    if (TestingQuestions == nullptr) {
        return;
    }
    const int index = platform::RandomRange(1, 5);
    TestingQuestions->CheckFunctionNumber =
        TestingQuestions->FunctionNumber[static_cast<std::size_t>(index)];
    switch (TestingQuestions->CheckFunctionNumber) {
        case 2:
            if (HardAddition != nullptr) {
                HardAddition->hardAddition();
            }
            break;
        case 3:
            if (HardSubtraction != nullptr) {
                HardSubtraction->hardSubtraction();
            }
            break;
        case 4:
            if (HardMultiplication != nullptr) {
                HardMultiplication->hardMultiplication();
            }
            break;
        case 5:
            if (HardDivision != nullptr) {
                HardDivision->hardDivision();
            }
            break;
        default:
            break;
    }
}

}  // namespace mathquiz
