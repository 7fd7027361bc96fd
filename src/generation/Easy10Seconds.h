#pragma once
// Easy10Seconds: the questions of the easy ten-second scene. The clock belongs to the game
// loop; every question is the easy mixed one, made by EasyMixed.

#include "generation/EasyMixed.h"
#include "platform/Component.h"

namespace mathquiz {

class Easy10Seconds : public platform::Component {
  public:
    mathquiz::EasyMixed* EasyMixed = nullptr;  // the mixed selection of this difficulty

    // Makes one question; looks the mixed selection up again first.
    void easy10Seconds();
};

}  // namespace mathquiz
