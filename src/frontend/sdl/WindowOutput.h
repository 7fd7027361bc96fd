#pragma once
// Where the window's frames are drawn and how they reach the screen. With a graphics
// device an accelerated renderer draws and presents whole frames. Without one, SDL's
// software renderer draws straight into the window's own surface and only the
// rectangles that changed are sent to the screen: on a large window, sending the whole
// frame costs more than drawing what changed in it.

#include <SDL.h>

#include <memory>
#include <vector>

#include "frontend/common/DamageTracker.h"
#include "frontend/sdl/SdlResources.h"

namespace mathquiz::frontend {

class WindowOutput {
  public:
    // Accelerated where asked and possible, else the software path; nullptr, with SDL's
    // error, when the window can have neither.
    static std::unique_ptr<WindowOutput> Open(SDL_Window* window, bool accelerate);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The window's surface the software renderer draws into; null when accelerated.
    SDL_Surface* surface() const { return surface_; }
    // Whether a frame may be drawn and shown in parts (the software path).
    bool Partial() const { return surface_ != nullptr; }
    // A present waits for the display.
    bool Vsync() const { return vsync_; }
    // The output's size in pixels.
    void Size(int& width, int& height) const;

    // Readies the output for a frame. On the software path a window whose size changed
    // has a new surface, and the renderer is made again on it; true then: whatever was
    // made with the old renderer (textures) is gone, and every pixel is to be drawn.
    bool Refresh();
    // Shows the frame: on the software path only those rectangles, else all of it.
    void Present(const std::vector<PixelRect>& rects);

  private:
    WindowOutput(SDL_Window* window, RendererPtr renderer, SDL_Surface* surface, bool vsync);

    SDL_Window* window_;
    RendererPtr renderer_;
    SDL_Surface* surface_;  // the window's, on the software path; SDL owns it
    bool vsync_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace mathquiz::frontend
