#include "frontend/sdl/KeyMap.h"

namespace mathquiz::frontend {
namespace {

// 1 to 4 on the main row or the keypad: the answer slot 1 to 4, else 0.
int FirstPlayerSlot(SDL_Keycode key) {
    if (key >= SDLK_1 && key <= SDLK_4) {
        return static_cast<int>(key - SDLK_1) + 1;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_4) {
        return static_cast<int>(key - SDLK_KP_1) + 1;
    }
    return 0;
}

// 7, 8, 9, 0: the second duel player's slots 1 to 4, from the far end of the keyboard.
int SecondPlayerSlot(SDL_Keycode key) {
    switch (key) {
        case SDLK_7:
        case SDLK_KP_7:
            return 1;
        case SDLK_8:
        case SDLK_KP_8:
            return 2;
        case SDLK_9:
        case SDLK_KP_9:
            return 3;
        case SDLK_0:
        case SDLK_KP_0:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

std::vector<std::string> ButtonsForKey(SDL_Keycode key, ScreenKind screen) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        return {screen == ScreenKind::Play ? "Pause Button" : "Back Button"};
    }
    if (screen != ScreenKind::Play) {
        return {};
    }
    if (const int slot = FirstPlayerSlot(key); slot > 0) {
        const std::string n = std::to_string(slot);
        return {"Guess " + n, "Guess 1-" + n};
    }
    if (const int slot = SecondPlayerSlot(key); slot > 0) {
        return {"Guess 2-" + std::to_string(slot)};
    }
    if (key == SDLK_p) {
        return {"Pass Button"};
    }
    return {};
}

}  // namespace mathquiz::frontend
