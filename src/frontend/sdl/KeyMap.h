#pragma once
// The keyboard of a desktop player: which on-screen button a key presses. Keys press
// buttons by name, at the button's centre and through the engine's hit testing, so a
// key does nothing that a tap on the same place would not do.

#include <SDL_keycode.h>

#include <string>
#include <vector>

namespace mathquiz::frontend {

enum class ScreenKind { Menu, Play };

// The names of the buttons a key may press, in the order to try them; the first one
// that is shown gets the press. Empty for a key that presses nothing.
std::vector<std::string> ButtonsForKey(SDL_Keycode key, ScreenKind screen);

}  // namespace mathquiz::frontend
