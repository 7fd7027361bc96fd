#pragma once
// Draws the engine's shown objects with an SDL renderer, in tree order: an object's
// face (panel backgrounds and button faces: colour, rounded corners, the button's
// state colour), then its label. A turned object is drawn turned half a turn about
// its own rectangle, which already stands where the player sees it; animation offset,
// scale and alpha apply to the whole subtree. Works the same on a window's renderer
// and on a software renderer drawing into a surface (screenshots).

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/common/PointerLook.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/Letterbox.h"
#include "frontend/sdl/SdlResources.h"
#include "frontend/sdl/TextLayout.h"
#include "platform/Controls.h"
#include "platform/Engine.h"

namespace platform {
class ParticleEffect;
}

namespace mathquiz::frontend {

// An object's animation, gathered from it and its ancestors: canvas point p is drawn at
// p * scale + offset, with the alpha multiplied in.
struct DrawTransform {
    float scale = 1.0f;
    platform::Vec2 offset{};
    float alpha = 1.0f;

    platform::Vec2 Apply(platform::Vec2 p) const {
        return {p.x * scale + offset.x, p.y * scale + offset.y};
    }
};

class Renderer {
  public:
    // Opens the font files; throws std::runtime_error when they cannot be read.
    Renderer(SDL_Renderer* renderer, const FontFiles& fonts);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() = default;

    // Draws one frame of the whole output: the bars, the canvas, every shown object.
    // realSeconds is the real time since the last frame, for the buttons' fades.
    void Draw(const platform::Engine& engine, const Letterbox& box, const PointerLook& pointers,
              float realSeconds);
    // A button's colour is still blending from one state to the next.
    bool Fading() const;

  private:
    struct FadeState {
        platform::Color shown, from, to;
        float elapsed = 0.0f;
        float duration = 0.0f;
        bool seen = false;
    };
    struct CachedText {
        TextLayout layout;
        std::vector<TexturePtr> textures;  // one per run; none for pictures and spaces
        float lineHeight = 0.0f;
        std::uint64_t lastUsed = 0;
    };

    void DrawTree(const platform::GameObject& object, DrawTransform parent, bool turned);
    // Everything that one object shows.
    void DrawObject(const platform::GameObject& object, const DrawTransform& transform,
                    bool turned);
    void DrawFace(const platform::GameObject& object, const platform::Image& image,
                  const DrawTransform& transform);
    void DrawLabel(const platform::GameObject& object, const platform::Label& label,
                   const DrawTransform& transform, bool turned);
    void DrawParticles(const platform::ParticleEffect& effect, float alpha);
    void DrawMark(int sprite, SDL_FPoint centre, float size, float alpha, bool turned);
    void DrawFocusRing(const platform::GameObject& object, const DrawTransform& transform);
    platform::Color ButtonTint(const platform::GameObject& object, const platform::Button& button);

    void FillRoundedRect(SDL_FRect rect, float radius, platform::Color color);
    // The four corners of a rounded face of that radius in pixels, white, to be tinted:
    // top left, top right, bottom left, bottom right.
    struct CornerSet {
        TexturePtr quarters[4];
    };
    const CornerSet& Corners(int radius);
    void FillConvex(const std::vector<SDL_FPoint>& outline, platform::Color color);
    void FillStroke(SDL_FPoint a, SDL_FPoint b, float width, platform::Color color);

    TTF_Font* Font(int pixelHeight, bool bold);
    // The texts in white, to be tinted; turned half a turn when `turned`.
    CachedText& Text(const std::string& text, int pixelHeight, bool bold, float wrapWidth,
                     bool turned);
    void SweepCaches();

    SDL_Renderer* sdl_;
    FontFiles files_;
    float pointsPerPixel_[2] = {1.0f, 1.0f};  // font size that gives a line of one pixel
    std::map<std::pair<int, bool>, FontPtr> fonts_;
    std::unordered_map<std::string, CachedText> texts_;
    std::map<int, CornerSet> corners_;  // by radius in pixels
    std::unordered_map<const platform::GameObject*, FadeState> fades_;
    const PointerLook* pointers_ = nullptr;
    std::optional<DrawTransform> focusTransform_;  // where the focused button was drawn
    Letterbox box_;
    float realSeconds_ = 0.0f;
    std::uint64_t frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace mathquiz::frontend
