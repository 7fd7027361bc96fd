#pragma once
// A picture of the current frame: the renderer draws the whole view into a surface of
// the window's size in pixels (by default one pixel per unit of the view) with SDL's
// software renderer (no window, no video device needed), and the picture is written as
// a PNG file.

#include <string>

#include "frontend/common/PointerLook.h"
#include "frontend/sdl/Fonts.h"
#include "platform/Engine.h"

namespace mathquiz::frontend {

// The picture's size in pixels; none: one pixel per unit of the view.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// Writes the PNG; on failure returns false with the reason in error. The look gives the
// pointers' and the focus ring's part of the picture, as the window has it.
bool SaveScreenshot(const platform::Engine& engine, const FontFiles& fonts, const std::string& path,
                    std::string& error, const PointerLook& look = {}, PictureSize size = {});
// The same in the game's own fonts, found on the system; their absence is the error.
bool SaveScreenshotInGameFonts(const platform::Engine& engine, const std::string& path,
                               std::string& error, const PointerLook& look = {},
                               PictureSize size = {});

}  // namespace mathquiz::frontend
