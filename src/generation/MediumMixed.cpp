#include "generation/MediumMixed.h"

namespace mathquiz {

void MediumMixed::mediumMixed() {
    MakeQuestion();
}

}  // namespace mathquiz
