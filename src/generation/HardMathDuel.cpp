#include "generation/HardMathDuel.h"

#include "generation/HardMixed.h"

namespace mathquiz {

void HardMathDuel::HardDeul() {
    HardMixed = GetComponent<mathquiz::HardMixed>();
    if (HardMixed != nullptr) {
        HardMixed->hardMixed();
    }
}

}  // namespace mathquiz
