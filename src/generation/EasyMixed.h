#pragma once
// EasyMixed: the mixed selection of the easy scenes. Draws one of the four operations
// for every question, records its code in CheckFunctionNumber (1 to 4, division
// 1) and calls that operation's easy generator once. Each operation advances
// only its own counter, so each walks its own progression.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class EasyAddition;
class EasySubtraction;
class EasyMultiplication;
class EasyDivision;

class EasyMixed : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::EasyAddition* EasyAddition = nullptr;
    mathquiz::EasySubtraction* EasySubtraction = nullptr;
    mathquiz::EasyMultiplication* EasyMultiplication = nullptr;
    mathquiz::EasyDivision* EasyDivision = nullptr;

    // Draws the operation of one question and makes it; looks the five siblings up
    // again first.
    void easyMixed();
};

}  // namespace mathquiz
