#include "frontend/sdl/KeyMap.h"

namespace mathquiz::frontend {
namespace {

// The browser's name of an SDL key, for the keys that press buttons; empty for others.
std::string_view KeyName(SDL_Keycode key) {
    static constexpr std::string_view kDigits[10] = {"0", "1", "2", "3", "4",
                                                     "5", "6", "7", "8", "9"};
    if (key >= SDLK_0 && key <= SDLK_9) {
        return kDigits[key - SDLK_0];
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return kDigits[key - SDLK_KP_1 + 1];
    }
    switch (key) {
        case SDLK_KP_0:
            return "0";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_AC_BACK:
            return "GoBack";
        case SDLK_p:
            return "p";
        default:
            return {};
    }
}

}  // namespace

std::vector<std::string> ButtonsForKey(SDL_Keycode key, ScreenKind screen) {
    return ButtonsForKeyName(KeyName(key), screen);
}

}  // namespace mathquiz::frontend
