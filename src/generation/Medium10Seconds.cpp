#include "generation/Medium10Seconds.h"

#include "generation/MediumMixed.h"

namespace mathquiz {

void Medium10Seconds::medium10Seconds() {
    MediumMixed = GetComponent<mathquiz::MediumMixed>();
    if (MediumMixed != nullptr) {
        MediumMixed->mediumMixed();
    }
}

}  // namespace mathquiz
