/*
 * Passes its own fields by reference, so the fresh lookups are stored in them.
 */
#include "generation/MediumMixed.h"

namespace mathquiz {

void MediumMixed::mediumMixed() {
    MakeMixedQuestion(*this, TestingQuestions, MediumAddition, MediumSubtraction,
                      MediumMultiplication, MediumDivision, kMediumAndHardDraw);
}

}  // namespace mathquiz
