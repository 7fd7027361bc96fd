/*
 * Plays the button's click through its source, reading the sound switch afresh at each press.
 */
#include "menus/ClickSound.h"

#include "menus/SoundSwitches.h"
#include "platform/Engine.h"

namespace mathquiz {

void ClickSound::playClickSound() {
    if (IsSoundOn(engine().Settings()) && PlayClickSound != nullptr) {
        PlayClickSound->Play();
    }
}

}  // namespace mathquiz
