/*
 * Runs the same inherited steps as EasyAddition, on the kHardAddition row.
 */
#include "generation/HardAddition.h"

namespace mathquiz {

void HardAddition::hardAddition() {
    MakeQuestion();
}

}  // namespace mathquiz
