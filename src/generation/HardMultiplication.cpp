/*
 * Runs the inherited MakeQuestion, with kHardMultiplication bound at compile time.
 */
#include "generation/HardMultiplication.h"

namespace mathquiz {

void HardMultiplication::hardMultiplication() {
    MakeQuestion();
}

}  // namespace mathquiz
