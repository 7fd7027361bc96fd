#pragma once
// The game's icon, drawn in code after the installed SVG icon: four tiles with the four
// operation signs on a blue ground. The window shows it, and the browser build makes
// its home-screen icons from it.

#include <cstdint>
#include <vector>

namespace mathquiz::frontend {

// A square icon of that many pixels, as RGBA bytes row by row. A maskable icon fills
// the whole square with the ground and keeps the tiles within the middle circle that
// every launcher's mask leaves whole.
std::vector<std::uint8_t> AppIconPixels(int size, bool maskable = false);

}  // namespace mathquiz::frontend
