// Drawing only what changed shows what drawing everything shows: a scripted duel and a
// single game (the countdown and its panel's fade, answers and their marks, the pause
// panel, the result's confetti and panel, a window made larger and smaller) drawn frame
// by frame both ways, on surfaces of their own, must agree in every pixel of every frame;
// and while little moves, the frames drawn in parts draw little. The frames drawn whole
// leave every blend to SDL, those drawn in parts blend see-through faces in the surface
// themselves: the two blends must agree too.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "frontend/common/Letterbox.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/Renderer.h"
#include "frontend/sdl/SdlResources.h"
#include "support/PlayFixture.h"

namespace mathquiz::frontend {
namespace {

// An output and its renderer: a surface, a software renderer on it, our drawing on that.
struct Output {
    Output(int width, int height, const FontFiles& fonts, bool blendsInSurface)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr),
          renderer(sdl ? std::make_unique<Renderer>(sdl.get(), fonts,
                                                    blendsInSurface ? surface.get() : nullptr)
                       : nullptr) {}

    SurfacePtr surface;
    RendererPtr sdl;
    std::unique_ptr<Renderer> renderer;
};

class DamageFramesTest : public test::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(TTF_WasInit() != 0 || TTF_Init() == 0) << TTF_GetError();
        const auto found = FindGameFonts();
        ASSERT_TRUE(found) << kMissingFontMessage;
        fonts = *found;
        Resize(270, 480);
    }

    // A new size: the window's surface and renderer are made again, as the window does.
    void Resize(int width, int height) {
        whole = std::make_unique<Output>(width, height, fonts, false);
        parts = std::make_unique<Output>(width, height, fonts, true);
        ASSERT_TRUE(whole->renderer && parts->renderer) << SDL_GetError();
        // The view follows the window, as the window's own loop has it.
        engine.SetView(
            platform::ViewOfWindow(static_cast<float>(width), static_cast<float>(height)));
        box = FitView(engine.view(), width, height);
    }

    // One frame of the game, drawn both ways and compared pixel for pixel.
    void Frame(const PointerLook& look = {}) {
        engine.Frame(test::kFrame);
        whole->renderer->Draw(engine, box, look, test::kFrame, Renderer::Frame::Whole);
        const std::vector<PixelRect>& drawn =
            parts->renderer->Draw(engine, box, look, test::kFrame, Renderer::Frame::Partial);
        SDL_RenderPresent(whole->sdl.get());
        SDL_RenderPresent(parts->sdl.get());
        ++frames;
        long long area = 0;
        for (const PixelRect& r : drawn) {
            area += r.Area();
        }
        const SDL_Surface& a = *whole->surface;
        if (area * 4 < static_cast<long long>(a.w) * a.h) {
            ++smallFrames;
        }
        const SDL_Surface& b = *parts->surface;
        for (int y = 0; y < a.h; ++y) {
            const auto* rowA = static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch;
            const auto* rowB = static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch;
            if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a.w) * 4) != 0) {
                int x = 0;
                while (std::memcmp(rowA + 4 * x, rowB + 4 * x, 4) == 0) {
                    ++x;
                }
                FAIL() << "frame " << frames << " differs first at (" << x << ", " << y << ")";
            }
        }
    }
    void Frames(float seconds, const PointerLook& look = {}) {
        for (int i = 0; i < test::FramesIn(seconds) && !HasFatalFailure(); ++i) {
            Frame(look);
        }
    }

    FontFiles fonts;
    std::unique_ptr<Output> whole;
    std::unique_ptr<Output> parts;
    Letterbox box;
    int frames = 0;
    int smallFrames = 0;
};

TEST_F(DamageFramesTest, ADuelDrawnInPartsIsTheDuelDrawnWhole) {
    Load("EasyMathDuel");
    Frames(4.5f);  // the start panels and the countdown
    ASSERT_TRUE(Press(WrongButton(2)));
    Frames(0.3f);
    ASSERT_TRUE(Press(RightButton(1)));
    Frames(1.2f);  // the answered question, then the next
    // The mouse over an answer, then pressing it: the button's colour fades.
    PointerLook look;
    look.hovered = engine.Find(RightButton(2));
    Frames(0.3f, look);
    look.held = {look.hovered};
    Frames(0.3f, look);
    Resize(400, 500);  // wider than the canvas: bars beside it
    Frames(0.5f);
    ASSERT_TRUE(Press("Pause Button"));
    Frames(0.8f);
    ASSERT_TRUE(Press("Resume Button"));
    Frames(0.5f);
    // The last seconds: the winner, the confetti, then the result panel.
    q().duelTimeLeft = q().duelTimeLeft2 = 1.5f;
    Frames(5.5f);
    Resize(300, 700);  // taller: bars above and below
    Frames(0.4f);
    ASSERT_TRUE(Press("Duel Play Again Button"));
    Frames(1.5f);
    EXPECT_GT(smallFrames, frames / 3);
}

TEST_F(DamageFramesTest, ASingleGameDrawnInPartsIsTheGameDrawnWhole) {
    Load("Medium10Seconds");
    Frames(2.0f);
    for (int answer = 0; answer < 3 && !HasFatalFailure(); ++answer) {
        ASSERT_TRUE(Press(answer == 1 ? RightButton() : WrongButton()));
        Frames(1.3f);
    }
    // The third wrong answer ends the game: the game-over panel comes in.
    Frames(2.0f);
    EXPECT_GT(smallFrames, frames / 3);
}

}  // namespace
}  // namespace mathquiz::frontend
