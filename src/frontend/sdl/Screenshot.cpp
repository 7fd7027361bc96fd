#include "frontend/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "frontend/sdl/Renderer.h"
#include "frontend/sdl/SdlResources.h"

namespace mathquiz::frontend {
namespace {

bool WritePng(const SDL_Surface& surface, const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = "cannot encode " + path;
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w),
                 static_cast<png_uint_32>(surface.h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    auto* pixels = static_cast<png_bytep>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        png_write_row(png, pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    const bool closed = std::fclose(file) == 0;
    if (!closed) {
        error = "cannot finish " + path;
    }
    return closed;
}

}  // namespace

bool SaveScreenshot(const platform::Engine& engine, const FontFiles& fonts, const std::string& path,
                    std::string& error, const PointerLook& look) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("cannot start the text system: ") + TTF_GetError();
        return false;
    }
    const int width = static_cast<int>(platform::kCanvasWidth);
    const int height = static_cast<int>(platform::kCanvasHeight);
    const SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    const RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
    if (!sdl) {
        error = std::string("cannot draw the picture: ") + SDL_GetError();
        return false;
    }
    try {
        Renderer renderer(sdl.get(), fonts);
        renderer.Draw(engine, FitCanvas(width, height), look, 0.0f);
        SDL_RenderPresent(sdl.get());
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    return WritePng(*surface, path, error);
}

bool SaveScreenshotInGameFonts(const platform::Engine& engine, const std::string& path,
                               std::string& error, const PointerLook& look) {
    const auto fonts = FindGameFonts();
    if (!fonts) {
        error = "no font to draw with: install fonts-comfortaa or fonts-dejavu-core";
        return false;
    }
    return SaveScreenshot(engine, *fonts, path, error, look);
}

}  // namespace mathquiz::frontend
