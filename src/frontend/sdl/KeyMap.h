#pragma once
// The keyboard of a desktop player: the buttons an SDL key presses are those of the
// key's browser name, so the window and the page answer keys alike.

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "frontend/common/KeyNames.h"

namespace mathquiz::frontend {

// The names of the buttons a key may press, in the order to try them; the first one
// that is shown gets the press. Empty for a key that presses nothing.
std::vector<std::string> ButtonsForKey(SDL_Keycode key, ScreenKind screen);

}  // namespace mathquiz::frontend
