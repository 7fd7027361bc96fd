#include "menus/ClickSound.h"

#include "platform/Engine.h"

namespace mathquiz {

void ClickSound::playClickSound() {
    if (engine().Settings().GetInt("isSoundOn") == 1 && PlayClickSound != nullptr) {
        PlayClickSound->Play();
    }
}

}  // namespace mathquiz
