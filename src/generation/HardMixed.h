#pragma once
// HardMixed: the mixed selection of the hard scenes. Draws one of the four operations
// for every question, records its code in CheckFunctionNumber (2 to 5, division
// 5) and calls that operation's hard generator once. Each operation advances
// only its own counter, so each walks its own progression.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class HardAddition;
class HardSubtraction;
class HardMultiplication;
class HardDivision;

class HardMixed : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::HardAddition* HardAddition = nullptr;
    mathquiz::HardSubtraction* HardSubtraction = nullptr;
    mathquiz::HardMultiplication* HardMultiplication = nullptr;
    mathquiz::HardDivision* HardDivision = nullptr;

    // Draws the operation of one question and makes it; looks the five siblings up
    // again first.
    void hardMixed();
};

}  // namespace mathquiz
