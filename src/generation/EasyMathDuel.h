#pragma once
// EasyMathDuel: the questions of the easy duel scene. Every question is the easy mixed one, made by
// EasyMixed; the composer writes its text for both players.

#include "generation/EasyMixed.h"
#include "platform/Component.h"

namespace mathquiz {

class EasyMathDuel : public platform::Component {
  public:
    mathquiz::EasyMixed* easyMixed = nullptr;  // the mixed selection of this difficulty

    // Makes one question; looks the mixed selection up again first.
    void EasyDuel();
};

}  // namespace mathquiz
