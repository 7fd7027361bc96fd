/*
 * Runs the inherited MakeQuestion; the composer keeps subtraction operands in list order.
 */
#include "generation/EasySubtraction.h"

namespace mathquiz {

void EasySubtraction::easySubtraction() {
    MakeQuestion();
}

}  // namespace mathquiz
