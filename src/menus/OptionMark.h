#pragma once
// The mark of the option in effect on a settings switch, which does not hang on colour
// alone: a check mark beside the switch's caption and a ring round the switch. The
// switch in effect is the one whose face its screen makes white; every frame both marks
// are shown on that one and hidden on the other, so they follow the look within the
// same frame. The caption stands beside the check where it is drawn, and in the middle
// of the switch where it is not.
//
// Touches: the Button on its own object (its normal colour), the ring and check objects,
// the caption's place.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Geometry.h"

namespace mathquiz {

class OptionMark : public platform::Component {
  public:
    platform::GameObject* ring = nullptr;   // round the switch, beneath its face
    platform::GameObject* check = nullptr;  // beside the caption
    platform::GameObject* caption = nullptr;
    platform::Rect besideCheck;  // the caption's place on the switch in effect
    platform::Rect alone;        // and on the other one

    void Awake() override { Refresh(); }
    void Update(float /*dt*/) override { Refresh(); }

  private:
    void Refresh();
};

}  // namespace mathquiz
