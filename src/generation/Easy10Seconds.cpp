/*
 * Passes the call on to EasyMixed, which does the drawing.
 */
#include "generation/Easy10Seconds.h"

#include "generation/Progression.h"

namespace mathquiz {

void Easy10Seconds::easy10Seconds() {
    CallSibling(*this, EasyMixed, &mathquiz::EasyMixed::easyMixed);
}

}  // namespace mathquiz
