#pragma once
// HardMixed: the mixed selection of the hard scenes. Draws one of the four operations
// for every question, records its code in CheckFunctionNumber (2 to 5, division 5) and calls
// that operation's hard generator once (MixedSelection).

#include "generation/HardAddition.h"
#include "generation/HardDivision.h"
#include "generation/HardMultiplication.h"
#include "generation/HardSubtraction.h"
#include "generation/MixedSelection.h"

namespace mathquiz {

class HardMixed : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state
    mathquiz::HardAddition* HardAddition = nullptr;  // the four generators of its difficulty
    mathquiz::HardSubtraction* HardSubtraction = nullptr;
    mathquiz::HardMultiplication* HardMultiplication = nullptr;
    mathquiz::HardDivision* HardDivision = nullptr;

  public:
    // Draws the operation of one question and makes it; looks the five siblings up
    // again first.
    void hardMixed();
};

}  // namespace mathquiz
