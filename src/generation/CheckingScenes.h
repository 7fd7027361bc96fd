#pragma once
// CheckingScenes: the mode dispatch. Every question of a play scene starts here: the
// active scene's name, compared exactly, picks the one generator of its mode, which
// is called once. A scene of any other name makes no question. Holds one reference
// per play scene, looked up again on every call; a component the quiz object does not
// carry is left absent and never called.

#include "platform/Component.h"

namespace mathquiz {

class EasyAddition;
class MediumAddition;
class HardAddition;
class EasySubtraction;
class MediumSubtraction;
class HardSubtraction;
class EasyMultiplication;
class MediumMultiplication;
class HardMultiplication;
class EasyDivision;
class MediumDivision;
class HardDivision;
class EasyMixed;
class MediumMixed;
class HardMixed;
class Easy10Seconds;
class Medium10Seconds;
class Hard10Seconds;
class EasyMathDuel;
class MediumMathDuel;
class HardMathDuel;

class CheckingScenes : public platform::Component {
  public:
    mathquiz::EasyAddition* EasyAddition = nullptr;
    mathquiz::MediumAddition* MediumAddition = nullptr;
    mathquiz::HardAddition* HardAddition = nullptr;
    mathquiz::EasySubtraction* EasySubtraction = nullptr;
    mathquiz::MediumSubtraction* MediumSubtraction = nullptr;
    mathquiz::HardSubtraction* HardSubtraction = nullptr;
    mathquiz::EasyMultiplication* EasyMultiplication = nullptr;
    mathquiz::MediumMultiplication* MediumMultiplication = nullptr;
    mathquiz::HardMultiplication* HardMultiplication = nullptr;
    mathquiz::EasyDivision* EasyDivision = nullptr;
    mathquiz::MediumDivision* MediumDivision = nullptr;
    mathquiz::HardDivision* HardDivision = nullptr;
    mathquiz::EasyMixed* EasyMixed = nullptr;
    mathquiz::MediumMixed* MediumMixed = nullptr;
    mathquiz::HardMixed* HardMixed = nullptr;
    mathquiz::Easy10Seconds* Easy10Seconds = nullptr;
    mathquiz::Medium10Seconds* Medium10Seconds = nullptr;
    mathquiz::Hard10Seconds* Hard10Seconds = nullptr;
    mathquiz::EasyMathDuel* easyMathDuel = nullptr;
    mathquiz::MediumMathDuel* mediumMathDuel = nullptr;
    mathquiz::HardMathDuel* hardMathDuel = nullptr;

    // Makes the next question of the active scene.
    void checkingScenes();
};

}  // namespace mathquiz
