/*
 * Hands its siblings and kMediumAndHardDraw to the shared selection; division's code 5 selects
 * FindingFactors' standard path.
 */
#include "generation/HardMixed.h"

namespace mathquiz {

void HardMixed::hardMixed() {
    MakeMixedQuestion(*this, TestingQuestions, HardAddition, HardSubtraction, HardMultiplication,
                      HardDivision, kMediumAndHardDraw);
}

}  // namespace mathquiz
