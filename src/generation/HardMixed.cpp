#include "generation/HardMixed.h"

namespace mathquiz {

void HardMixed::hardMixed() {
    MakeQuestion();
}

}  // namespace mathquiz
