/*
 * Translates SDL key events into the game's keys and passes them to the shared keyboard, which
 * acts on the engine. Presses and releases go through the same table, so a key added there works
 * in both directions. No state is kept here: what is held down is the keyboard's to remember. The
 * full-screen test stands apart, as F11 is not in the table and so gives no game key.
 */
#include "frontend/sdl/KeyMap.h"

namespace mathquiz::frontend {

// Matches the keycode the player's layout produces, not the key's physical position.
std::optional<Key> KeyOf(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
        case SDLK_1:
        case SDLK_KP_1:
            return Key::Answer1;
        case SDLK_2:
        case SDLK_KP_2:
            return Key::Answer2;
        case SDLK_3:
        case SDLK_KP_3:
            return Key::Answer3;
        case SDLK_4:
        case SDLK_KP_4:
            return Key::Answer4;
        // 5 and 6 type on a keypad only.
        case SDLK_5:
        case SDLK_KP_5:
            return Key::Digit5;
        case SDLK_6:
        case SDLK_KP_6:
            return Key::Digit6;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        // 7, 8, 9, 0: the second duel player's answers, from the far end of the keyboard.
        case SDLK_7:
        case SDLK_KP_7:
            return Key::SecondAnswer1;
        case SDLK_8:
        case SDLK_KP_8:
            return Key::SecondAnswer2;
        case SDLK_9:
        case SDLK_KP_9:
            return Key::SecondAnswer3;
        case SDLK_0:
        case SDLK_KP_0:
            return Key::SecondAnswer4;
        case SDLK_p:
            return Key::Pass;
        case SDLK_ESCAPE:
        // Android's Back button arrives as this keycode, so it acts as Escape.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            // KMOD_SHIFT covers the left and right Shift bits, so either one is enough.
            return (modifiers & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

std::optional<std::string> HandleKeyDown(const SDL_KeyboardEvent& event, Keyboard& keyboard,
                                         platform::Engine& engine) {
    if (event.type != SDL_KEYDOWN) {
        return std::nullopt;
    }
    const std::optional<Key> key = KeyOf(event.keysym.sym, event.keysym.mod);
    // A key held down repeats only the ring's moves; it never presses again.
    if (!key || (event.repeat != 0 && !RepeatsWhenHeld(*key))) {
        return std::nullopt;
    }
    return keyboard.Press(engine, *key);
}

void HandleKeyUp(const SDL_KeyboardEvent& event, Keyboard& keyboard, platform::Engine& engine) {
    if (event.type != SDL_KEYUP) {
        return;
    }
    // Releases are not filtered by repeat: each one of a known key reaches the keyboard.
    if (const std::optional<Key> key = KeyOf(event.keysym.sym, event.keysym.mod)) {
        keyboard.Release(engine, *key);
    }
}

bool TogglesFullscreen(const SDL_KeyboardEvent& event) {
    return event.type == SDL_KEYDOWN && event.repeat == 0 && event.keysym.sym == SDLK_F11;
}

}  // namespace mathquiz::frontend
