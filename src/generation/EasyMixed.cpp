#include "generation/EasyMixed.h"

namespace mathquiz {

void EasyMixed::easyMixed() {
    MakeQuestion();
}

}  // namespace mathquiz
