/*
 * Routes the call to the inherited MakeQuestion, bound to kHardSubtraction.
 */
#include "generation/HardSubtraction.h"

namespace mathquiz {

void HardSubtraction::hardSubtraction() {
    MakeQuestion();
}

}  // namespace mathquiz
