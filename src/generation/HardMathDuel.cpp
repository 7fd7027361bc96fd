/*
 * Forwards to HardMixed, the same entry the ten-second scene uses.
 */
#include "generation/HardMathDuel.h"

#include "generation/Progression.h"

namespace mathquiz {

void HardMathDuel::HardDeul() {
    CallSibling(*this, HardMixed, &mathquiz::HardMixed::hardMixed);
}

}  // namespace mathquiz
