#pragma once
// A picture of the current frame: the renderer draws the whole canvas, at its full
// 1080 x 1920, into a surface with SDL's software renderer (no window, no video
// device needed), and the picture is written as a PNG file.

#include <string>

#include "frontend/common/PointerLook.h"
#include "frontend/sdl/Fonts.h"
#include "platform/Engine.h"

namespace mathquiz::frontend {

// Writes the PNG; on failure returns false with the reason in error. The look gives the
// pointers' and the focus ring's part of the picture, as the window has it.
bool SaveScreenshot(const platform::Engine& engine, const FontFiles& fonts, const std::string& path,
                    std::string& error, const PointerLook& look = {});
// The same in the game's own fonts, found on the system; their absence is the error.
bool SaveScreenshotInGameFonts(const platform::Engine& engine, const std::string& path,
                               std::string& error, const PointerLook& look = {});

}  // namespace mathquiz::frontend
