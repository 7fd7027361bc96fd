#pragma once
// The click of a button that leaves its screen. Its object is kept alive across scene
// loads from the start of its scene, so the click goes on sounding while the next
// screen loads; one second after a press the object removes itself, whether or not
// the click was heard.
//
// Touches: its sound source and its own object; the setting "isSoundOn".

#include "platform/Component.h"
#include "platform/Continuation.h"
#include "platform/Media.h"

namespace mathquiz {

class ClickSoundFixed : public platform::Component {
  public:
    platform::SoundSource* ClickSound = nullptr;  // the click

    void Start() override;

    void PlayClickSound();
    // Destroys the component's own object one second after the press.
    platform::Continuation wait();
};

}  // namespace mathquiz
