#pragma once
// Medium10Seconds: the questions of the medium ten-second scene. The clock belongs to the game
// loop; every question is the medium mixed one, made by MediumMixed.

#include "generation/MediumMixed.h"
#include "platform/Component.h"

namespace mathquiz {

class Medium10Seconds : public platform::Component {
  public:
    mathquiz::MediumMixed* MediumMixed = nullptr;  // the mixed selection of this difficulty

    // Makes one question; looks the mixed selection up again first.
    void medium10Seconds();
};

}  // namespace mathquiz
