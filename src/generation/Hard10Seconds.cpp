#include "generation/Hard10Seconds.h"

#include "generation/HardMixed.h"

namespace mathquiz {

void Hard10Seconds::hard10Seconds() {
    HardMixed = GetComponent<mathquiz::HardMixed>();
    if (HardMixed != nullptr) {
        HardMixed->hardMixed();
    }
}

}  // namespace mathquiz
