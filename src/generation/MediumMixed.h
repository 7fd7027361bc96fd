#pragma once
// MediumMixed: the mixed selection of the medium scenes. Draws one of the four operations
// for every question, records its code in CheckFunctionNumber (2 to 5, division 5) and calls
// that operation's medium generator once (MixedSelection).

#include "generation/MediumAddition.h"
#include "generation/MediumDivision.h"
#include "generation/MediumMultiplication.h"
#include "generation/MediumSubtraction.h"
#include "generation/MixedSelection.h"

namespace mathquiz {

class MediumMixed : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::MediumAddition* MediumAddition = nullptr;  // the four generators of its difficulty
    mathquiz::MediumSubtraction* MediumSubtraction = nullptr;
    mathquiz::MediumMultiplication* MediumMultiplication = nullptr;
    mathquiz::MediumDivision* MediumDivision = nullptr;

  public:
    // Draws the operation of one question and makes it; looks the five siblings up
    // again first.
    void mediumMixed();
};

}  // namespace mathquiz
