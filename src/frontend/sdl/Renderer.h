#pragma once
// Draws one frame on an SDL renderer: the scene walk (frontend/common/SceneWalk.h)
// decides what is drawn where, in draw commands, and the renderer carries them out with
// SDL's fills, geometry and SDL_ttf's glyphs; it is also the walk's text measure. Works
// the same on a window's renderer and on a software renderer drawing into a surface
// (screenshots).

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/common/DamageTracker.h"
#include "frontend/common/DrawList.h"
#include "frontend/common/Letterbox.h"
#include "frontend/common/PointerLook.h"
#include "frontend/common/SceneWalk.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/SdlResources.h"
#include "platform/Engine.h"

namespace mathquiz::frontend {

class Renderer : private TextMeasure {
  public:
    // Opens the font files; throws std::runtime_error when they cannot be read. `target`,
    // when given, is the surface a software renderer draws into: see-through faces are
    // then blended straight in its pixels, as SDL blends them but several times faster.
    Renderer(SDL_Renderer* renderer, const FontFiles& fonts, SDL_Surface* target = nullptr);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() override = default;

    // Draws one frame: the bars, the canvas, every shown object. realSeconds is the real
    // time since the last frame, for the buttons' fades. Whole, every pixel of the output
    // is drawn. Partial, only the rectangles that the frame changed against the one drawn
    // before, each from the bottom up, over what the output still holds of that frame.
    // Either way nothing is drawn when nothing that is seen changed. Returns the
    // rectangles drawn: none, the whole output, or the changed ones.
    enum class Frame { Whole, Partial };
    const std::vector<PixelRect>& Draw(const platform::Engine& engine, const Letterbox& box,
                                       const PointerLook& pointers, float realSeconds,
                                       Frame frame = Frame::Whole);
    // The output's pixels are lost or unknown (a new surface, a window shown again): the
    // next partial frame is drawn whole.
    void ForgetShown() { walk_.ForgetShown(); }
    // A button's colour is still blending from one state to the next.
    bool Fading() const;

  private:
    // A run of text in its colour, cut to its inked box and a pixel around it.
    struct CachedText {
        TexturePtr texture;  // none for spaces only
        int x = 0;           // where the inked box sits in the run's whole box
        int y = 0;
        int w = 0;  // the inked box's size
        int h = 0;
        int boxW = 0;  // the run's whole box
        int boxH = 0;
        std::uint64_t lastUsed = 0;
    };

    // A run of text laid out in white and cut to its inked box and a pixel around it: the
    // glyphs' cover of each pixel, whatever colour the run is drawn in.
    struct CachedCover {
        std::vector<std::uint8_t> cover;  // w x h; empty for nothing inked
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        int boxW = 0;
        int boxH = 0;
        std::uint64_t lastUsed = 0;
    };

    float LineHeight(int pixelHeight, bool bold) override;
    float Width(std::string_view text, int pixelHeight, bool bold) override;

    void Paint(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void FillRoundedRect(SDL_FRect rect, float radius, platform::Color color);
    // A see-through rectangle blended into the target's pixels; false where there is no
    // target of a format this knows, and SDL is to fill it.
    bool BlendFill(const SDL_Rect& area, platform::Color color);
    // The four corners of a rounded face of that radius in pixels, white, to be tinted:
    // top left, top right, bottom left, bottom right.
    struct CornerSet {
        TexturePtr quarters[4];
    };
    const CornerSet& Corners(int radius);
    void FillConvex(const std::vector<SDL_FPoint>& outline, platform::Color color);
    void FillStroke(SDL_FPoint a, SDL_FPoint b, float width, platform::Color color);

    TTF_Font* Font(int pixelHeight, bool bold);
    // A run of text in its colour, turned half a turn when `turned`; null for nothing inked.
    const CachedText* Glyphs(const DrawCommand& command, bool turned);
    const CachedCover* Cover(const DrawCommand& command, bool turned);
    void SweepCaches();

    SDL_Renderer* sdl_;
    SDL_Surface* target_;
    const SDL_Rect* clip_ = nullptr;  // the rectangle drawn, if not the whole output
    FontFiles files_;
    float pointsPerPixel_[2] = {1.0f, 1.0f};  // font size that gives a line of one pixel
    std::map<std::pair<int, bool>, FontPtr> fonts_;
    std::unordered_map<std::string, CachedText> texts_;    // by text, size, turn and colour
    std::unordered_map<std::string, CachedCover> covers_;  // by text, size and turn
    std::map<int, CornerSet> corners_;                     // by radius in pixels
    SceneWalk walk_;
    std::uint64_t frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<PixelRect> drawn_;
};

}  // namespace mathquiz::frontend
