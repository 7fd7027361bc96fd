#pragma once
// The window's own icon, drawn in code after the installed SVG icon (four tiles with
// the four operation signs on a blue ground), for desktops that take the icon from the
// window rather than from the menu entry.

#include <SDL.h>

namespace mathquiz::frontend {

// A square icon of that many pixels; the caller frees it. nullptr if SDL has no memory.
SDL_Surface* MakeWindowIcon(int size);

}  // namespace mathquiz::frontend
