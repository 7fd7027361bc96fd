#pragma once
// MediumMixed: the mixed selection of the medium scenes. Draws one of the four operations
// for every question, records its code in CheckFunctionNumber (2 to 5, division
// 5) and calls that operation's medium generator once. Each operation advances
// only its own counter, so each walks its own progression.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class MediumAddition;
class MediumSubtraction;
class MediumMultiplication;
class MediumDivision;

class MediumMixed : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::MediumAddition* MediumAddition = nullptr;
    mathquiz::MediumSubtraction* MediumSubtraction = nullptr;
    mathquiz::MediumMultiplication* MediumMultiplication = nullptr;
    mathquiz::MediumDivision* MediumDivision = nullptr;

    // Draws the operation of one question and makes it; looks the five siblings up
    // again first.
    void mediumMixed();
};

}  // namespace mathquiz
