/*
 * Copies the icon's pixels, four bytes each, from code-drawn data into a new SDL surface.
 */
#include "frontend/sdl/WindowIcon.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "frontend/common/AppIcon.h"

namespace mathquiz::frontend {
SurfacePtr MakeWindowIcon(int size) {
    SurfacePtr icon(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!icon) {
        return icon;
    }
    const std::vector<std::uint8_t> pixels = AppIconPixels(size);
    for (int y = 0; y < size; ++y) {
        // Copied row by row because the source rows are packed while the surface's may be padded
        // to its pitch.
        std::memcpy(static_cast<std::uint8_t*>(icon->pixels) + y * icon->pitch,
                    pixels.data() + static_cast<std::size_t>(y) * size * 4,
                    static_cast<std::size_t>(size) * 4);
    }
    return icon;
}

}  // namespace mathquiz::frontend
