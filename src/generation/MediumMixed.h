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

class MediumMixed : public MixedSelection<MediumAddition, MediumSubtraction, MediumMultiplication,
                                          MediumDivision, kMediumAndHardDraw> {
  public:
    // Draws the operation of one question and makes it; looks the five siblings up
    // again first.
    void mediumMixed();
};

}  // namespace mathquiz
