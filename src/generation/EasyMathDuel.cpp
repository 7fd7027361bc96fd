/*
 * Forwards to EasyMixed, the same entry the ten-second scene uses.
 */
#include "generation/EasyMathDuel.h"

#include "generation/Progression.h"

namespace mathquiz {

void EasyMathDuel::EasyDuel() {
    CallSibling(*this, easyMixed, &mathquiz::EasyMixed::easyMixed);
}

}  // namespace mathquiz
