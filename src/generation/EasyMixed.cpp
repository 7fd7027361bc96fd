/*
 * Hands its siblings and kEasyDraw to the shared selection; division's code 1 selects
 * FindingFactors' easy path.
 */
#include "generation/EasyMixed.h"

namespace mathquiz {

void EasyMixed::easyMixed() {
    MakeMixedQuestion(*this, TestingQuestions, EasyAddition, EasySubtraction, EasyMultiplication,
                      EasyDivision, kEasyDraw);
}

}  // namespace mathquiz
