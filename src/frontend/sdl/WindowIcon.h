#pragma once
// The window's own icon (the game's icon, drawn in code), for desktops that take the
// icon from the window rather than from the menu entry.

#include <SDL.h>

namespace mathquiz::frontend {

// A square icon of that many pixels; the caller frees it. nullptr if SDL has no memory.
SDL_Surface* MakeWindowIcon(int size);

}  // namespace mathquiz::frontend
