/*
 * Plays a click that must outlast its scene: the object is kept first, then sounded, and the
 * coroutine that destroys it starts on every press, muted or not.
 */
#include "menus/ClickSoundFixed.h"

#include "menus/SoundSwitches.h"
#include "platform/Engine.h"

namespace mathquiz {

void ClickSoundFixed::PlayClickSound() {
    engine().DontDestroyOnLoad(gameObject());
    if (IsSoundOn(engine().Settings()) && ClickSound != nullptr) {
        ClickSound->Play();
    }
    StartCoroutine(wait());
}

platform::Continuation ClickSoundFixed::wait() {
    co_await platform::WaitForSeconds(1.0f);
    engine().Destroy(gameObject());
}

}  // namespace mathquiz
