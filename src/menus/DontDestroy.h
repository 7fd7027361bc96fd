#pragma once
// The music object: the one object that lives across every screen. When it is created
// it keeps itself alive across scene loads, unless a music object of an earlier scene
// already lives on, in which case this copy removes itself and the music goes on
// without a break. When its scene starts it writes the missing default settings,
// plays or stops the menu music by the stored switch and keeps the screen awake.
//
// Touches: the SoundSource on its own object (the menu music); the settings
// "isMusicOn" and "isSoundOn".

#include "platform/Component.h"

namespace mathquiz {

class DontDestroy : public platform::Component {
  public:
    void Awake() override;
    void Start() override;
};

}  // namespace mathquiz
