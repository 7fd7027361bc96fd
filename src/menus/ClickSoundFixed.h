#pragma once
// The click of a button that leaves its screen. A press keeps its object alive across
// scene loads, so the click goes on sounding while the next screen loads; one second
// after the press the object removes itself, whether or not the click was heard. Kept
// alive only once pressed: a screen left without a press of its leaving buttons (the
// headless driver's load, a quick return to the main menu) takes the object with it,
// so loads never pile up clicks that nothing would ever remove.
//
// Touches: its sound source and its own object; the setting "isSoundOn".

#include "platform/Component.h"
#include "platform/Continuation.h"
#include "platform/Media.h"

namespace mathquiz {

class ClickSoundFixed : public platform::Component {
  public:
    platform::SoundSource* ClickSound = nullptr;  // the click

    void PlayClickSound();
    // Destroys the component's own object one second after the press.
    platform::Continuation wait();
};

}  // namespace mathquiz
