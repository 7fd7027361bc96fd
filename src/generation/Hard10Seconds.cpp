/*
 * Passes the call on to HardMixed and keeps no count itself.
 */
#include "generation/Hard10Seconds.h"

#include "generation/Progression.h"

namespace mathquiz {

void Hard10Seconds::hard10Seconds() {
    CallSibling(*this, HardMixed, &mathquiz::HardMixed::hardMixed);
}

}  // namespace mathquiz
