#pragma once
// The window's own icon (the game's icon, drawn in code), for desktops that take the
// icon from the window rather than from the menu entry.

#include "frontend/sdl/SdlResources.h"

namespace mathquiz::frontend {

// A square icon of that many pixels; empty if SDL has no memory.
SurfacePtr MakeWindowIcon(int size);

}  // namespace mathquiz::frontend
