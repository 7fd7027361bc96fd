#pragma once
// HardMathDuel: the questions of the hard duel scene. Every question is the hard mixed one, made by
// HardMixed; the composer writes its text for both players.

#include "generation/HardMixed.h"
#include "platform/Component.h"

namespace mathquiz {

class HardMathDuel : public platform::Component {
  public:
    mathquiz::HardMixed* HardMixed = nullptr;  // the mixed selection of this difficulty

    // Makes one question; looks the mixed selection up again first.
    void HardDeul();
};

}  // namespace mathquiz
