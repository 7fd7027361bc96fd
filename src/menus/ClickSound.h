#pragma once
// The click of a button that stays on its screen: heard only while the sounds are on.
//
// Touches: its sound source; the setting "isSoundOn".

#include "platform/Component.h"
#include "platform/Media.h"

namespace mathquiz {

class ClickSound : public platform::Component {
  public:
    platform::SoundSource* PlayClickSound = nullptr;  // the click

    void playClickSound();
};

}  // namespace mathquiz
