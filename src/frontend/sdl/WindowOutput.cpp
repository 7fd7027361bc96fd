/*
 * Gives a window something to draw on: an accelerated renderer if one is wanted and can be made,
 * otherwise a software renderer over the window's own surface. A null surface_ marks the first
 * path, and the other methods branch on it. On the software path Refresh has to follow a change of
 * window size before more drawing, and Present then copies just the given rectangles to the
 * screen.
 */
#include "frontend/sdl/WindowOutput.h"

#include <stdexcept>
#include <string>

namespace mathquiz::frontend {

std::unique_ptr<WindowOutput> WindowOutput::Open(SDL_Window* window, bool accelerate) {
    if (accelerate) {
        if (RendererPtr renderer{SDL_CreateRenderer(
                window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)}) {
            // Asking for vsync doesn't guarantee it, so the renderer is asked what it got; a
            // failed query counts as none.
            SDL_RendererInfo info{};
            // Only an accelerated renderer's present waits for the display.
            const bool vsync = SDL_GetRendererInfo(renderer.get(), &info) == 0 &&
                               (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
                               (info.flags & SDL_RENDERER_ACCELERATED) != 0;
            return std::unique_ptr<WindowOutput>(
                new WindowOutput(window, std::move(renderer), nullptr, vsync));
        }
    }
    // Also reached when the accelerated renderer could not be made. SDL's window owns this
    // surface, so it is held as a plain pointer and not freed here.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
        return nullptr;
    }
    RendererPtr renderer{SDL_CreateSoftwareRenderer(surface)};
    if (!renderer) {
        return nullptr;
    }
    return std::unique_ptr<WindowOutput>(
        new WindowOutput(window, std::move(renderer), surface, false));
}

WindowOutput::WindowOutput(SDL_Window* window, RendererPtr renderer, SDL_Surface* surface,
                           bool vsync)
    : window_(window), renderer_(std::move(renderer)), surface_(surface), vsync_(vsync) {}

void WindowOutput::Size(int& width, int& height) const {
    if (surface_ != nullptr) {
        width = surface_->w;
        height = surface_->h;
        return;
    }
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
}

// True means the surface was replaced and its pixels are new, so nothing drawn before can be
// relied on.
bool WindowOutput::Refresh() {
    if (surface_ == nullptr) {
        return false;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w == surface_->w && h == surface_->h) {
        return false;
    }
    // The old surface goes with the new one's making: the renderer on it goes first.
    renderer_.reset();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    RendererPtr renderer{surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr};
    if (!renderer) {
        throw std::runtime_error(std::string("cannot draw in the resized window: ") +
                                 SDL_GetError());
    }
    surface_ = surface;
    renderer_ = std::move(renderer);
    return true;
}

// The rectangles matter only on the software path; an accelerated renderer presents its whole
// output.
void WindowOutput::Present(const std::vector<PixelRect>& rects) {
    SDL_RenderPresent(renderer_.get());  // on the software path: what was asked is drawn
    if (surface_ == nullptr) {
        return;
    }
    rects_.clear();
    for (const PixelRect& r : rects) {
        rects_.push_back({r.x, r.y, r.w, r.h});
    }
    // With no rectangles nothing changed, and the window keeps what it shows.
    if (!rects_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }
}

}  // namespace mathquiz::frontend
