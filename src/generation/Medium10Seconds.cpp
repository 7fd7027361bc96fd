/*
 * Delegates to MediumMixed through CallSibling, which does nothing when the lookup fails.
 */
#include "generation/Medium10Seconds.h"

#include "generation/Progression.h"

namespace mathquiz {

void Medium10Seconds::medium10Seconds() {
    CallSibling(*this, MediumMixed, &mathquiz::MediumMixed::mediumMixed);
}

}  // namespace mathquiz
