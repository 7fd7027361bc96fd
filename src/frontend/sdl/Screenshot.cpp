/*
 * Turns the engine's current state into a PNG without a window. SaveScreenshot draws one frame
 * through a software renderer into a surface in memory, then WritePng encodes that surface into a
 * temporary file and renames it over the path. libpng reports trouble by jumping out of EncodePng,
 * so its callbacks leave the reason in a PngWriting that the caller owns. Failures of drawing,
 * encoding and file calls come back as false with a text in error.
 */
#include "frontend/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/sdl/Renderer.h"
#include "frontend/sdl/SdlResources.h"
#include "platform/AtomicFile.h"

namespace mathquiz::frontend {
namespace {

// What went wrong while libpng wrote, kept for the error text instead of libpng's own
// message on stderr.
struct PngWriting {
    std::FILE* file = nullptr;
    // Takes precedence over message when the error text is built, since a failed write sets both.
    int writeError = 0;   // errno of a failed write, 0 when the encoder itself failed
    std::string message;  // libpng's message
};

// libpng requires that this does not return: the jump lands at the setjmp in EncodePng. The
// message is copied first, into an object outside EncodePng's frame, so it outlives the jump.
void OnPngError(png_structp png, png_const_charp message) {
    auto* writing = static_cast<PngWriting*>(png_get_error_ptr(png));
    writing->message = message;
    png_longjmp(png, 1);
}

// Warnings are dropped, which keeps them off stderr; encoding carries on after them.
void OnPngWarning(png_structp, png_const_charp) {}

void WritePngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* writing = static_cast<PngWriting*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, writing->file) != length) {
        // errno is saved before png_error, which does not return here. EIO stands in for a short
        // write that set no errno, because 0 would read as an encoder failure.
        writing->writeError = errno != 0 ? errno : EIO;
        png_error(png, "write error");
    }
}

void FlushPng(png_structp png) {
    auto* writing = static_cast<PngWriting*>(png_get_io_ptr(png));
    if (std::fflush(writing->file) != 0) {
        writing->writeError = errno != 0 ? errno : EIO;
        png_error(png, "write error");
    }
}

// Encodes the surface into an open file; on failure the reason is in writing.
bool EncodePng(const SDL_Surface& surface, PngWriting& writing) {
    // The same PngWriting is the error pointer here and the io pointer below, so all the callbacks
    // reach one record.
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &writing, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        writing.message = "out of memory";
        return false;
    }
    // Returns 0 when first called and nonzero when OnPngError jumps back. It must come before the
    // libpng calls below, and png and info are not changed after it, so they still hold good
    // values for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &writing, WritePngBytes, FlushPng);
    // Eight bits for each of four channels, in the order red, green, blue, alpha: the surface must
    // have that byte layout, as SDL_PIXELFORMAT_RGBA32 does.
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w),
                 static_cast<png_uint_32>(surface.h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    auto* pixels = static_cast<png_bytep>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        // Rows start pitch bytes apart, which may be more than four times the width. With a pitch
        // of 48, row 2 starts at byte 96.
        png_write_row(png, pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::string Failure(const std::string& path, int error) {
    return "cannot write " + path + ": " + std::strerror(error);
}

// The picture goes to a temporary file beside the path, which is renamed into place
// once it is whole: a full disk or a failed write leaves no half-written file behind,
// and an older picture at the path stays as it was.
bool WritePng(const SDL_Surface& surface, const std::string& path, std::string& error) {
    const std::filesystem::path target(path);
    struct stat info {};
    // A path such as "shots/" has no file name, and an existing directory cannot be replaced by a
    // picture; both are refused before a temporary file is made.
    if (!target.has_filename() || (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
        error = Failure(path, EISDIR);
        return false;
    }
    std::string temporary;
    const int fd = platform::CreateFileBeside(path, temporary);
    if (fd < 0) {
        error = Failure(path, errno);
        return false;
    }
    PngWriting writing;
    writing.file = ::fdopen(fd, "wb");
    if (writing.file == nullptr) {
        // Kept at once, since close and unlink may change errno.
        const int openError = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        error = Failure(path, openError);
        return false;
    }
    bool written = EncodePng(surface, writing);
    // Closing writes out what is still buffered, so a full disk may show only here. The file is
    // closed even after a failed encoding, but then the first error is kept.
    if (std::fclose(writing.file) != 0 && written) {
        written = false;
        writing.writeError = errno;
    }
    // Only a completely written and closed file takes the path's name.
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        writing.writeError = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        error = writing.writeError != 0 ? Failure(path, writing.writeError)
                                        : "cannot encode " + path + ": " + writing.message;
    }
    return written;
}

}  // namespace

bool SaveScreenshot(const platform::Engine& engine, const FontFiles& fonts, const std::string& path,
                    std::string& error, const PointerLook& look, PictureSize size) {
    // The text system is started only if it isn't running yet, and it is left running afterwards.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("cannot start the text system: ") + TTF_GetError();
        return false;
    }
    const platform::View& view = engine.view();
    // Each side falls back on its own: a size of 800 by 0 with a view 480 units high gives 800 by
    // 480.
    const int width = size.width > 0 ? size.width : static_cast<int>(std::lround(view.width));
    const int height = size.height > 0 ? size.height : static_cast<int>(std::lround(view.height));
    // Declared before the renderer that draws into it, so it is destroyed after it.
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
        // Zero seconds pass for the buttons' fades, and the default whole frame covers every pixel
        // of the new surface.
        renderer.Draw(engine, FitView(view, width, height), look, 0.0f);
        // SDL may queue drawing commands; presenting carries them out, so the surface holds the
        // picture before it is encoded.
        SDL_RenderPresent(sdl.get());
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    return WritePng(*surface, path, error);
}

bool SaveScreenshotInGameFonts(const platform::Engine& engine, const std::string& path,
                               std::string& error, const PointerLook& look, PictureSize size) {
    const auto fonts = FindGameFonts();
    if (!fonts) {
        error = "no font to draw with: install fonts-comfortaa or fonts-dejavu-core";
        return false;
    }
    return SaveScreenshot(engine, *fonts, path, error, look, size);
}

}  // namespace mathquiz::frontend
