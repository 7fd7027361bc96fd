#pragma once
// MediumMathDuel: the questions of the medium duel scene. Every question is the medium mixed one,
// made by MediumMixed; the composer writes its text for both players.

#include "generation/MediumMixed.h"
#include "platform/Component.h"

namespace mathquiz {

class MediumMathDuel : public platform::Component {
  public:
    mathquiz::MediumMixed* MediumMixed = nullptr;  // the mixed selection of this difficulty

    // Makes one question; looks the mixed selection up again first.
    void MediumDuel();
};

}  // namespace mathquiz
