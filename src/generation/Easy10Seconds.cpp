#include "generation/Easy10Seconds.h"

#include "generation/EasyMixed.h"

namespace mathquiz {

void Easy10Seconds::easy10Seconds() {
    EasyMixed = GetComponent<mathquiz::EasyMixed>();
    if (EasyMixed != nullptr) {
        EasyMixed->easyMixed();
    }
}

}  // namespace mathquiz
