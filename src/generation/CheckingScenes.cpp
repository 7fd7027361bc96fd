#include "generation/CheckingScenes.h"

#include <string_view>

#include "generation/Easy10Seconds.h"
#include "generation/EasyAddition.h"
#include "generation/EasyDivision.h"
#include "generation/EasyMathDuel.h"
#include "generation/EasyMixed.h"
#include "generation/EasyMultiplication.h"
#include "generation/EasySubtraction.h"
#include "generation/Hard10Seconds.h"
#include "generation/HardAddition.h"
#include "generation/HardDivision.h"
#include "generation/HardMathDuel.h"
#include "generation/HardMixed.h"
#include "generation/HardMultiplication.h"
#include "generation/HardSubtraction.h"
#include "generation/Medium10Seconds.h"
#include "generation/MediumAddition.h"
#include "generation/MediumDivision.h"
#include "generation/MediumMathDuel.h"
#include "generation/MediumMixed.h"
#include "generation/MediumMultiplication.h"
#include "generation/MediumSubtraction.h"
#include "platform/Engine.h"

namespace mathquiz {
namespace {

// Calls the row's operation on a component the scene carries.
template <class Generator>
void Call(Generator* generator, void (Generator::*operation)()) {
    if (generator != nullptr) {
        (generator->*operation)();
    }
}

}  // namespace

void CheckingScenes::checkingScenes() {
    EasyAddition = GetComponent<mathquiz::EasyAddition>();
    MediumAddition = GetComponent<mathquiz::MediumAddition>();
    HardAddition = GetComponent<mathquiz::HardAddition>();
    EasySubtraction = GetComponent<mathquiz::EasySubtraction>();
    MediumSubtraction = GetComponent<mathquiz::MediumSubtraction>();
    HardSubtraction = GetComponent<mathquiz::HardSubtraction>();
    EasyMultiplication = GetComponent<mathquiz::EasyMultiplication>();
    MediumMultiplication = GetComponent<mathquiz::MediumMultiplication>();
    HardMultiplication = GetComponent<mathquiz::HardMultiplication>();
    EasyDivision = GetComponent<mathquiz::EasyDivision>();
    MediumDivision = GetComponent<mathquiz::MediumDivision>();
    HardDivision = GetComponent<mathquiz::HardDivision>();
    EasyMixed = GetComponent<mathquiz::EasyMixed>();
    MediumMixed = GetComponent<mathquiz::MediumMixed>();
    HardMixed = GetComponent<mathquiz::HardMixed>();
    Easy10Seconds = GetComponent<mathquiz::Easy10Seconds>();
    Medium10Seconds = GetComponent<mathquiz::Medium10Seconds>();
    Hard10Seconds = GetComponent<mathquiz::Hard10Seconds>();
    easyMathDuel = GetComponent<mathquiz::EasyMathDuel>();
    mediumMathDuel = GetComponent<mathquiz::MediumMathDuel>();
    hardMathDuel = GetComponent<mathquiz::HardMathDuel>();

    // From the top; the first equal name decides.
    const std::string_view scene = engine().ActiveSceneName();
    if (scene == "EasyAddition") {
        Call(EasyAddition, &mathquiz::EasyAddition::easyAddition);
    } else if (scene == "MediumAddition") {
        Call(MediumAddition, &mathquiz::MediumAddition::mediumAddition);
    } else if (scene == "HardAddition") {
        Call(HardAddition, &mathquiz::HardAddition::hardAddition);
    } else if (scene == "EasySubtraction") {
        Call(EasySubtraction, &mathquiz::EasySubtraction::easySubtraction);
    } else if (scene == "MediumSubtraction") {
        Call(MediumSubtraction, &mathquiz::MediumSubtraction::mediumSubtraction);
    } else if (scene == "HardSubtraction") {
        Call(HardSubtraction, &mathquiz::HardSubtraction::hardSubtraction);
    } else if (scene == "EasyMultiplication") {
        Call(EasyMultiplication, &mathquiz::EasyMultiplication::easyMultiplication);
    } else if (scene == "MediumMultiplication") {
        Call(MediumMultiplication, &mathquiz::MediumMultiplication::mediumMultiplication);
    } else if (scene == "HardMultiplication") {
        Call(HardMultiplication, &mathquiz::HardMultiplication::hardMultiplication);
    } else if (scene == "EasyDivision") {
        Call(EasyDivision, &mathquiz::EasyDivision::easyDivision);
    } else if (scene == "MediumDivision") {
        Call(MediumDivision, &mathquiz::MediumDivision::mediumDivision);
    } else if (scene == "HardDivision") {
        Call(HardDivision, &mathquiz::HardDivision::hardDivision);
    } else if (scene == "EasyMixed") {
        Call(EasyMixed, &mathquiz::EasyMixed::easyMixed);
    } else if (scene == "MediumMixed") {
        Call(MediumMixed, &mathquiz::MediumMixed::mediumMixed);
    } else if (scene == "HardMixed") {
        Call(HardMixed, &mathquiz::HardMixed::hardMixed);
    } else if (scene == "Easy10Seconds") {
        Call(Easy10Seconds, &mathquiz::Easy10Seconds::easy10Seconds);
    } else if (scene == "Medium10Seconds") {
        Call(Medium10Seconds, &mathquiz::Medium10Seconds::medium10Seconds);
    } else if (scene == "Hard10Seconds") {
        Call(Hard10Seconds, &mathquiz::Hard10Seconds::hard10Seconds);
    } else if (scene == "EasyMathDuel") {
        Call(easyMathDuel, &mathquiz::EasyMathDuel::EasyDuel);
    } else if (scene == "MediumMathDuel") {
        Call(mediumMathDuel, &mathquiz::MediumMathDuel::MediumDuel);
    } else if (scene == "HardMathDuel") {
        Call(hardMathDuel, &mathquiz::HardMathDuel::HardDeul);
    }
}

}  // namespace mathquiz
