#pragma once
// The rows of the twelve single-operation scenes, one per generator: the counter each
// question is counted in, the wrap and restart values and the bands. The mixed,
// ten-second and duel scenes walk the rows of their difficulty's four operations.

#include "generation/Progression.h"

namespace mathquiz {

extern const Progression<OperandBand> kEasyAddition, kMediumAddition, kHardAddition;
extern const Progression<OperandBand> kEasySubtraction, kMediumSubtraction, kHardSubtraction;
extern const Progression<OperandBand> kEasyMultiplication, kMediumMultiplication,
    kHardMultiplication;
extern const Progression<DivisionBand> kEasyDivision, kMediumDivision, kHardDivision;

}  // namespace mathquiz
