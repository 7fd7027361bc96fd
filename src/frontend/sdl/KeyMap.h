#pragma once
// The keyboard of a desktop player: which of the game's keys an SDL key is. What a key
// then does is the shared keyboard's business, the same in every front end.

#include <SDL_events.h>
#include <SDL_keycode.h>

#include <optional>
#include <string>

#include "frontend/common/Keyboard.h"
#include "platform/Engine.h"

namespace mathquiz::frontend {

// The game's key for an SDL key with its modifiers (Shift turns Tab back), or nothing
// for a key the game does not use. The main row and the keypad give the same digits.
std::optional<Key> KeyOf(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);

// The window's answer to a key going down: the game's key, if it is one, goes to the
// keyboard at once; a key held down repeats only the focus ring's moves, never a press.
// Returns the name of the button whose press operation ran, or nothing.
std::optional<std::string> HandleKeyDown(const SDL_KeyboardEvent& event, Keyboard& keyboard,
                                         platform::Engine& engine);

// A key let go: what the keyboard holds down for it ends.
void HandleKeyUp(const SDL_KeyboardEvent& event, Keyboard& keyboard, platform::Engine& engine);

// F11 going down switches the window in and out of full screen; held, it switches once.
bool TogglesFullscreen(const SDL_KeyboardEvent& event);

}  // namespace mathquiz::frontend
