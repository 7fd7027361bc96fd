#pragma once
// EasyMixed: the mixed selection of the easy scenes. Draws one of the four operations
// for every question, records its code in CheckFunctionNumber (1 to 4, division 1) and calls
// that operation's easy generator once (MixedSelection).

#include "generation/EasyAddition.h"
#include "generation/EasyDivision.h"
#include "generation/EasyMultiplication.h"
#include "generation/EasySubtraction.h"
#include "generation/MixedSelection.h"

namespace mathquiz {

class EasyMixed : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::EasyAddition* EasyAddition = nullptr;  // the four generators of its difficulty
    mathquiz::EasySubtraction* EasySubtraction = nullptr;
    mathquiz::EasyMultiplication* EasyMultiplication = nullptr;
    mathquiz::EasyDivision* EasyDivision = nullptr;

  public:
    // Draws the operation of one question and makes it; looks the five siblings up
    // again first.
    void easyMixed();
};

}  // namespace mathquiz
