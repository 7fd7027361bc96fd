// The duel's countdown drawn as the window draws it, on the virtual clock: the easy duel
// loaded, then every frame of its first seconds stepped at 60 a second and, where the
// picture changed, drawn in parts on a software renderer into a surface of the window's
// size. Prints the time the game's steps and the drawing took in all, and the longest
// and the 90th percentile frame. Frame for frame the same work on every run, so
// `valgrind --tool=callgrind` counts the same instructions on a loaded machine too.
//
// Usage: mathquiz_countdown_frames [WIDTH HEIGHT [SECONDS [each]]]   (default 540 960 4)
// With "each", also a line for every frame drawn: its number, its time, the share of the
// output it drew and a fingerprint of the output's pixels (a change to the drawing that
// keeps every picture keeps every fingerprint).

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frontend/common/FrameSignature.h"
#include "frontend/common/Letterbox.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/Renderer.h"
#include "frontend/sdl/SdlResources.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/View.h"
#include "scenes/SceneList.h"

namespace {

using Clock = std::chrono::steady_clock;

std::uint64_t Fingerprint(const SDL_Surface& surface) {
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const unsigned char*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w * 4; ++x) {
            hash = (hash ^ row[x]) * 1099511628211ull;
        }
    }
    return hash;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace mathquiz;
    const int width = argc > 2 ? std::max(1, std::atoi(argv[1])) : 540;
    const int height = argc > 2 ? std::max(1, std::atoi(argv[2])) : 960;
    const double seconds = argc > 3 ? std::atof(argv[3]) : 4.0;
    const bool each = argc > 4 && std::string(argv[4]) == "each";
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "countdown: %s\n", SDL_GetError());
        return 1;
    }
    const auto fonts = frontend::FindGameFonts();
    if (!fonts) {
        std::fputs(frontend::kMissingFontMessage, stderr);
        return 1;
    }
    const frontend::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    const frontend::RendererPtr sdl{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    if (!sdl) {
        std::fprintf(stderr, "countdown: %s\n", SDL_GetError());
        return 1;
    }
    auto renderer = std::make_unique<frontend::Renderer>(sdl.get(), *fonts, surface.get());

    platform::Engine engine(scenes::BuildList());
    platform::SetLanguage(engine.Settings(), "English");
    engine.SetView(platform::ViewOfWindow(static_cast<float>(width), static_cast<float>(height)));
    const frontend::Letterbox box = frontend::FitView(engine.view(), width, height);
    engine.LoadSceneNow(engine.IndexOfScene("EasyMathDuel"));

    constexpr float kFrame = 1.0f / 60.0f;
    const int count = static_cast<int>(seconds * 60.0 + 0.5);
    std::vector<double> frames;
    double stepping = 0.0;
    double drawing = 0.0;
    std::uint64_t drawnSignature = 0;
    int drawn = 0;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        engine.Frame(kFrame);
        engine.TakeEvents();
        const Clock::time_point stepped = Clock::now();
        const std::uint64_t signature = frontend::FrameSignature(engine, box, {});
        if (i == 0 || signature != drawnSignature || renderer->Fading()) {
            const std::vector<frontend::PixelRect>& rects =
                renderer->Draw(engine, box, {}, kFrame, frontend::Renderer::Frame::Partial);
            SDL_RenderPresent(sdl.get());
            if (each) {
                long long area = 0;
                for (const frontend::PixelRect& r : rects) {
                    area += r.Area();
                }
                const double ms = Milliseconds(Clock::now() - start);
                std::printf(
                    "frame %d: %.3f ms, %.1f%% drawn, pixels %016llx\n", i, ms,
                    100.0 * static_cast<double>(area) / (static_cast<double>(width) * height),
                    static_cast<unsigned long long>(Fingerprint(*surface)));
            }
            drawnSignature = signature;
            ++drawn;
        }
        const Clock::time_point end = Clock::now();
        stepping += Milliseconds(stepped - start);
        drawing += Milliseconds(end - stepped);
        frames.push_back(Milliseconds(end - start));
    }
    std::vector<double> ordered = frames;
    std::sort(ordered.begin(), ordered.end());
    const auto longest = std::max_element(frames.begin(), frames.end());
    std::printf(
        "countdown at %d x %d, %d frames (%d drawn): steps %.2f ms, drawing %.2f ms, "
        "90th percentile frame %.3f ms, longest %.3f ms (frame %d)\n",
        width, height, count, drawn, stepping, drawing,
        ordered.empty() ? 0.0 : ordered[ordered.size() * 9 / 10], ordered.empty() ? 0.0 : *longest,
        static_cast<int>(longest - frames.begin()));
    renderer.reset();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
