#pragma once
// Hard10Seconds: the questions of the hard ten-second scene. The clock belongs to the game
// loop; every question is the hard mixed one, made by HardMixed.

#include "generation/HardMixed.h"
#include "platform/Component.h"

namespace mathquiz {

class Hard10Seconds : public platform::Component {
  public:
    mathquiz::HardMixed* HardMixed = nullptr;  // the mixed selection of this difficulty

    // Makes one question; looks the mixed selection up again first.
    void hard10Seconds();
};

}  // namespace mathquiz
