// The drawing of the engine's shown objects on an SDL renderer.
//
// Index of this file:
// [SECTION] Colours and small helpers
// [SECTION] Renderer: construction and the frame
// [SECTION] The object tree: animation, confetti, faces and button tints
// [SECTION] Labels and the answer marks
// [SECTION] Shapes: rounded rectangles, corners, strokes, convex fills
// [SECTION] Fonts and the text cache

#include "frontend/sdl/Renderer.h"

#include "platform/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace mathquiz::frontend {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

//-------------------------------------------------------------------------------------
// [SECTION] Colours and small helpers
//-------------------------------------------------------------------------------------

namespace {

constexpr Color kBarColor{28, 31, 38, 255};        // the letterbox bars
constexpr Color kCanvasColor{250, 248, 244, 255};  // beneath every screen's own panels
constexpr Color kRightMarkColor{30, 150, 70, 255};
constexpr Color kWrongMarkColor{210, 40, 50, 255};
// The keyboard's focus ring: a deep blue line with a white edge, which stands out on the
// pale screens and on every face, drawn a little outside the focused button.
constexpr Color kFocusColor{0, 84, 196, 255};
constexpr Color kFocusEdge{255, 255, 255, 255};
constexpr float kFocusGap = 17.0f;    // canvas units between the face and the line's middle
constexpr float kFocusWidth = 10.0f;  // canvas units
constexpr float kFocusEdgeWidth = 3.0f;
constexpr std::uint64_t kTextKeptFor = 120;  // drawn frames an unused text stays cached

std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

Color Scaled(Color c, float factor) {
    return {Channel(c.r * factor), Channel(c.g * factor), Channel(c.b * factor),
            Channel(c.a * factor)};
}

Color Multiplied(Color a, Color b) {
    return {Channel(a.r * b.r / 255.0f), Channel(a.g * b.g / 255.0f), Channel(a.b * b.b / 255.0f),
            Channel(a.a * b.a / 255.0f)};
}

Color Blend(Color from, Color to, float t) {
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return Channel(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

SDL_Color ToSdl(Color c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_FPoint Normalised(float x, float y) {
    const float length = std::hypot(x, y);
    return length > 0.0f ? SDL_FPoint{x / length, y / length} : SDL_FPoint{0.0f, 0.0f};
}

// Turns a 32-bit surface half a turn about its centre, in place: flipped both ways.
void TurnHalfway(SDL_Surface& surface) {
    if (surface.format->BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) {
        return;
    }
    auto row = [&surface](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface.pitch);
    };
    const auto width = static_cast<std::size_t>(surface.w);
    for (int top = 0, bottom = surface.h - 1; top <= bottom; ++top, --bottom) {
        std::uint32_t* a = row(top);
        std::uint32_t* b = row(bottom);
        if (top == bottom) {
            std::reverse(a, a + width);
            break;
        }
        for (std::size_t x = 0; x < width; ++x) {
            std::swap(a[x], b[width - 1 - x]);
        }
    }
    SDL_UnlockSurface(&surface);
}

bool OnlySpaces(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

//-------------------------------------------------------------------------------------
// [SECTION] Renderer: construction and the frame
//-------------------------------------------------------------------------------------

Renderer::Renderer(SDL_Renderer* renderer, const FontFiles& fonts) : sdl_(renderer), files_(fonts) {
    // A line of a label is as high as the font's ascent plus descent.
    const std::string* files[2] = {&files_.regular, &files_.bold};
    for (int i = 0; i < 2; ++i) {
        const FontPtr probe(TTF_OpenFont(files[i]->c_str(), 100));
        if (!probe) {
            throw std::runtime_error("cannot open font " + *files[i] + ": " + TTF_GetError());
        }
        pointsPerPixel_[i] = 100.0f / static_cast<float>(std::max(1, TTF_FontHeight(probe.get())));
    }
}

void Renderer::Draw(const platform::Engine& engine, const Letterbox& box,
                    const PointerLook& pointers, float realSeconds) {
    ++frame_;
    box_ = box;
    pointers_ = &pointers;
    realSeconds_ = realSeconds;
    for (auto& [object, fade] : fades_) {
        fade.seen = false;
    }

    // Opaque fills overwrite, which in software costs far less than blending.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, kBarColor.r, kBarColor.g, kBarColor.b, 255);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawColor(sdl_, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b, 255);
    const SDL_FRect canvas{box.x, box.y, box.width(), box.height()};
    SDL_RenderFillRectF(sdl_, &canvas);

    for (const auto& root : engine.sceneRoots()) {
        DrawTree(*root, {}, false);
    }
    for (const auto& root : engine.keptRoots()) {
        DrawTree(*root, {}, false);
    }
    // The ring lies above everything, where the focused button was drawn.
    if (focusTransform_ && pointers.focused != nullptr) {
        DrawFocusRing(*pointers.focused, *focusTransform_);
    }
    focusTransform_.reset();

    std::erase_if(fades_, [](const auto& entry) { return !entry.second.seen; });
    SweepCaches();
}

bool Renderer::Fading() const {
    return std::any_of(fades_.begin(), fades_.end(),
                       [](const auto& e) { return e.second.elapsed < e.second.duration; });
}

//-------------------------------------------------------------------------------------
// [SECTION] The object tree: animation, confetti, faces and button tints
//-------------------------------------------------------------------------------------

void Renderer::DrawTree(const GameObject& object, DrawTransform parent, bool turned) {
    if (!object.activeSelf() || object.destroyed()) {
        return;
    }
    // The object's own animation scales about its centre and then moves it; the
    // ancestors' animations act on the result.
    const Vec2 c = object.rect.Centre();
    const float a = object.animScale;
    const Vec2 localOffset{c.x * (1.0f - a) + object.animOffset.x,
                           c.y * (1.0f - a) + object.animOffset.y};
    DrawTransform transform;
    transform.scale = parent.scale * a;
    transform.offset = {parent.scale * localOffset.x + parent.offset.x,
                        parent.scale * localOffset.y + parent.offset.y};
    transform.alpha = parent.alpha * std::clamp(object.animAlpha, 0.0f, 1.0f);
    turned = turned || object.turned;
    if (transform.alpha <= 0.0f) {
        return;
    }

    DrawObject(object, transform, turned);
    if (&object == pointers_->focused) {
        focusTransform_ = transform;
    }
    for (const auto& child : object.children()) {
        DrawTree(*child, transform, turned);
    }
    if (const auto* effect = object.GetComponent<platform::ParticleEffect>()) {
        DrawParticles(*effect, transform.alpha);
    }
}

void Renderer::DrawParticles(const platform::ParticleEffect& effect, float alpha) {
    // Each piece of confetti: a small turned rectangle, above the subtree of its effect.
    for (const platform::Particle& piece : effect.pieces()) {
        Color color = piece.color;
        color.a = Channel(color.a * piece.alpha * alpha);
        if (color.a == 0) {
            continue;
        }
        const Vec2 c = box_.ToOutput(piece.position);
        const float hw = piece.size.x * box_.scale / 2.0f;
        const float hh = piece.size.y * box_.scale / 2.0f;
        const float cs = std::cos(piece.angle);
        const float sn = std::sin(piece.angle);
        auto corner = [&](float u, float v) {
            return SDL_FPoint{c.x + u * cs - v * sn, c.y + u * sn + v * cs};
        };
        FillConvex({corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)}, color);
    }
}

void Renderer::DrawObject(const GameObject& object, const DrawTransform& transform, bool turned) {
    if (const auto* image = object.GetComponent<platform::Image>()) {
        DrawFace(object, *image, transform);
    }
    if (const auto* label = object.GetComponent<platform::Label>()) {
        DrawLabel(object, *label, transform, turned);
    }
}

void Renderer::DrawFace(const GameObject& object, const platform::Image& image,
                        const DrawTransform& transform) {
    Color color = image.color;
    if (const auto* button = object.GetComponent<platform::Button>()) {
        color = Multiplied(color, ButtonTint(object, *button));
    }
    color.a = Channel(color.a * transform.alpha);
    if (color.a == 0) {
        return;
    }
    const Vec2 topLeft = box_.ToOutput(transform.Apply({object.rect.x, object.rect.y}));
    const float scale = transform.scale * box_.scale;
    FillRoundedRect({topLeft.x, topLeft.y, object.rect.w * scale, object.rect.h * scale},
                    image.cornerRadius * scale, color);
}

Color Renderer::ButtonTint(const GameObject& object, const platform::Button& button) {
    const platform::ColorBlock& block = button.colors;
    const bool held =
        std::find(pointers_->held.begin(), pointers_->held.end(), &object) != pointers_->held.end();
    Color target = block.normalColor;
    if (!button.interactable()) {
        target = block.disabledColor;
    } else if (held) {
        target = block.pressedColor;
    } else if (pointers_->hovered == &object) {
        target = block.highlightedColor;
    }
    target = Scaled(target, block.colorMultiplier);

    auto [it, fresh] = fades_.try_emplace(&object);
    FadeState& fade = it->second;
    if (fresh) {
        fade.shown = fade.from = fade.to = target;
    } else if (!(target == fade.to)) {
        fade.from = fade.shown;
        fade.to = target;
        fade.elapsed = 0.0f;
        fade.duration = std::max(0.0f, block.fadeDuration);
    } else {
        fade.elapsed += realSeconds_;
    }
    fade.seen = true;
    const float t = fade.duration > 0.0f ? std::min(1.0f, fade.elapsed / fade.duration) : 1.0f;
    fade.shown = Blend(fade.from, fade.to, t);
    return fade.shown;
}

//-------------------------------------------------------------------------------------
// [SECTION] Labels and the answer marks
//-------------------------------------------------------------------------------------

void Renderer::DrawLabel(const GameObject& object, const platform::Label& label,
                         const DrawTransform& transform, bool turned) {
    if (label.text().empty()) {
        return;
    }
    // The text is laid out and rasterized at its resting size and drawn scaled by the
    // animation, so a label that grows or shrinks makes no new texture in every frame.
    const float animated = transform.scale;
    const float scale = animated * box_.scale;
    const int pixelHeight = static_cast<int>(std::lround(label.fontSize * box_.scale));
    if (pixelHeight < 2 || static_cast<float>(pixelHeight) * animated < 2.0f) {
        return;
    }
    const Vec2 topLeft = box_.ToOutput(transform.Apply({object.rect.x, object.rect.y}));
    const SDL_FRect area{topLeft.x, topLeft.y, object.rect.w * scale, object.rect.h * scale};
    const float wrapWidth = label.wrap ? object.rect.w * box_.scale : 0.0f;
    // At rest a turned text is kept turned, so drawing it makes no turned copy on every
    // call; scaled by an animation it is turned as it is drawn, as scaling samples it.
    const bool keptTurned = turned && animated == 1.0f;
    CachedText& text = Text(label.text(), pixelHeight, label.bold, wrapWidth, keptTurned);

    const std::uint8_t alpha = Channel(label.color.a * transform.alpha);
    const SDL_FPoint centre{area.x + area.w / 2.0f, area.y + area.h / 2.0f};
    // Turned half a turn about the label's centre: a point p is drawn at 2c - p.
    auto place = [&](SDL_FRect r) {
        if (turned) {
            r.x = 2.0f * centre.x - r.x - r.w;
            r.y = 2.0f * centre.y - r.y - r.h;
        }
        return r;
    };

    const float lineHeight = text.lineHeight * animated;
    const float blockHeight = lineHeight * static_cast<float>(text.layout.lines.size());
    float lineTop = area.y + (area.h - blockHeight) / 2.0f;
    std::size_t runIndex = 0;
    for (const TextLine& line : text.layout.lines) {
        const float lineWidth = line.width * animated;
        float left = area.x;
        if (label.align == platform::TextAlign::Center) {
            left += (area.w - lineWidth) / 2.0f;
        } else if (label.align == platform::TextAlign::Right) {
            left += area.w - lineWidth;
        }
        for (const TextRun& run : line.runs) {
            SDL_Texture* texture = text.textures[runIndex++].get();
            const float runLeft = left + run.x * animated;
            if (run.sprite >= 0) {
                const SDL_FRect cell = place({runLeft, lineTop, run.width * animated, lineHeight});
                DrawMark(run.sprite, {cell.x + cell.w / 2.0f, cell.y + cell.h / 2.0f},
                         lineHeight * 0.8f, transform.alpha, turned);
                continue;
            }
            if (texture == nullptr) {
                continue;
            }
            int w = 0;
            int h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            const SDL_FRect target = place({runLeft, lineTop, static_cast<float>(w) * animated,
                                            static_cast<float>(h) * animated});
            SDL_SetTextureColorMod(texture, label.color.r, label.color.g, label.color.b);
            SDL_SetTextureAlphaMod(texture, alpha);
            // Smooth while the animation scales it; pixel for pixel at rest.
            const bool scaled = animated != 1.0f;
            if (scaled) {
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
            if (turned && !keptTurned) {
                const auto flip =
                    static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
                SDL_RenderCopyExF(sdl_, texture, nullptr, &target, 0.0, nullptr, flip);
            } else {
                SDL_RenderCopyF(sdl_, texture, nullptr, &target);
            }
            if (scaled) {
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            }
        }
        lineTop += lineHeight;
    }
}

void Renderer::DrawFocusRing(const GameObject& object, const DrawTransform& transform) {
    // A rounded outline a little outside the face: its straight sides and its corners,
    // each corner a few short strokes, first wide in the edge colour, then the line.
    const auto* image = object.GetComponent<platform::Image>();
    const float radius = (image != nullptr ? image->cornerRadius : 0.0f) + kFocusGap;
    const platform::Rect r = object.rect;
    const float left = r.x - kFocusGap;
    const float top = r.y - kFocusGap;
    const float right = r.x + r.w + kFocusGap;
    const float bottom = r.y + r.h + kFocusGap;
    const float bend = std::min({radius, (right - left) / 2.0f, (bottom - top) / 2.0f});
    constexpr int kCornerSteps = 6;
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;
    std::vector<SDL_FPoint> path;
    const struct {
        float cx, cy, start;
    } corners[4] = {{right - bend, top + bend, -kQuarterTurn},
                    {right - bend, bottom - bend, 0.0f},
                    {left + bend, bottom - bend, kQuarterTurn},
                    {left + bend, top + bend, 2.0f * kQuarterTurn}};
    for (const auto& corner : corners) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = corner.start + kQuarterTurn * step / kCornerSteps;
            const Vec2 canvas{corner.cx + bend * std::cos(angle),
                              corner.cy + bend * std::sin(angle)};
            const Vec2 out = box_.ToOutput(transform.Apply(canvas));
            path.push_back({out.x, out.y});
        }
    }
    const float scale = transform.scale * box_.scale;
    for (const auto& [width, color] : {std::pair{kFocusWidth + 2.0f * kFocusEdgeWidth, kFocusEdge},
                                       std::pair{kFocusWidth, kFocusColor}}) {
        Color shown = color;
        shown.a = Channel(color.a * transform.alpha);
        for (std::size_t i = 0; i < path.size(); ++i) {
            FillStroke(path[i], path[(i + 1) % path.size()], width * scale, shown);
        }
    }
}

void Renderer::DrawMark(int sprite, SDL_FPoint centre, float size, float alpha, bool turned) {
    const float sign = turned ? -1.0f : 1.0f;
    auto at = [&](float u, float v) {
        return SDL_FPoint{centre.x + sign * u * size, centre.y + sign * v * size};
    };
    const float stroke = 0.17f * size;
    if (sprite == 1) {
        // The right mark: a check, short stroke down, long stroke up.
        Color color = kRightMarkColor;
        color.a = Channel(255.0f * alpha);
        FillStroke(at(-0.36f, 0.02f), at(-0.1f, 0.3f), stroke, color);
        FillStroke(at(-0.1f, 0.3f), at(0.38f, -0.32f), stroke, color);
    } else if (sprite == 0) {
        // The wrong mark: a cross.
        Color color = kWrongMarkColor;
        color.a = Channel(255.0f * alpha);
        FillStroke(at(-0.3f, -0.3f), at(0.3f, 0.3f), stroke, color);
        FillStroke(at(0.3f, -0.3f), at(-0.3f, 0.3f), stroke, color);
    }
}

//-------------------------------------------------------------------------------------
// [SECTION] Shapes: rounded rectangles, corners, strokes, convex fills
//-------------------------------------------------------------------------------------

void Renderer::FillRoundedRect(SDL_FRect rect, float radius, Color color) {
    // Whole pixels, so that the bands and corners meet without seams or overlaps.
    const int x0 = static_cast<int>(std::lround(rect.x));
    const int y0 = static_cast<int>(std::lround(rect.y));
    const int x1 = static_cast<int>(std::lround(rect.x + rect.w));
    const int y1 = static_cast<int>(std::lround(rect.y + rect.h));
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const int r =
        std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(x1 - x0, y1 - y0) / 2);
    // An opaque face overwrites what lies beneath; only a see-through one blends.
    SDL_SetRenderDrawBlendMode(sdl_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    if (r == 0) {
        const SDL_Rect whole{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderFillRect(sdl_, &whole);
        return;
    }
    const SDL_Rect bands[3] = {{x0 + r, y0, x1 - x0 - 2 * r, r},
                               {x0, y0 + r, x1 - x0, y1 - y0 - 2 * r},
                               {x0 + r, y1 - r, x1 - x0 - 2 * r, r}};
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0) {
            SDL_RenderFillRect(sdl_, &band);
        }
    }
    const CornerSet& corner = Corners(r);
    const SDL_Point places[4] = {{x0, y0}, {x1 - r, y0}, {x0, y1 - r}, {x1 - r, y1 - r}};
    for (int i = 0; i < 4; ++i) {
        SDL_Texture* texture = corner.quarters[i].get();
        if (texture == nullptr) {
            continue;
        }
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        const SDL_Rect target{places[i].x, places[i].y, r, r};
        SDL_RenderCopy(sdl_, texture, nullptr, &target);
    }
}

const Renderer::CornerSet& Renderer::Corners(int radius) {
    if (auto it = corners_.find(radius); it != corners_.end()) {
        return it->second;
    }
    if (corners_.size() >= 64) {
        corners_.clear();
    }
    CornerSet& set = corners_[radius];
    // The top-left quarter of a disc, white, its edge smoothed by 4 x 4 samples a pixel;
    // the other three are its mirror images, each kept as it is drawn, so drawing one is
    // a copy and never a flip.
    const float r = static_cast<float>(radius);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const bool right = quarter % 2 == 1;
        const bool bottom = quarter >= 2;
        const SurfacePtr surface{
            SDL_CreateRGBSurfaceWithFormat(0, radius, radius, 32, SDL_PIXELFORMAT_RGBA32)};
        if (!surface) {
            continue;
        }
        for (int y = 0; y < radius; ++y) {
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
            const int fromY = bottom ? radius - 1 - y : y;
            for (int x = 0; x < radius; ++x) {
                const int fromX = right ? radius - 1 - x : x;
                int inside = 0;
                for (int sy = 0; sy < 4; ++sy) {
                    for (int sx = 0; sx < 4; ++sx) {
                        const float dx = r - (static_cast<float>(fromX) + (sx + 0.5f) / 4.0f);
                        const float dy = r - (static_cast<float>(fromY) + (sy + 0.5f) / 4.0f);
                        inside += dx * dx + dy * dy <= r * r ? 1 : 0;
                    }
                }
                row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
                row[4 * x + 3] = static_cast<std::uint8_t>(inside * 255 / 16);
            }
        }
        set.quarters[quarter].reset(SDL_CreateTextureFromSurface(sdl_, surface.get()));
        if (set.quarters[quarter]) {
            SDL_SetTextureBlendMode(set.quarters[quarter].get(), SDL_BLENDMODE_BLEND);
        }
    }
    return set;
}

void Renderer::FillStroke(SDL_FPoint a, SDL_FPoint b, float width, Color color) {
    // A stroke with round ends: convex, so it fills like any other outline.
    const float r = width / 2.0f;
    const float heading = std::atan2(b.y - a.y, b.x - a.x);
    constexpr int kSegments = 10;
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    std::vector<SDL_FPoint> outline;
    for (int s = 0; s <= kSegments; ++s) {
        const float angle = heading - kHalfTurn / 2.0f + kHalfTurn * s / kSegments;
        outline.push_back({b.x + r * std::cos(angle), b.y + r * std::sin(angle)});
    }
    for (int s = 0; s <= kSegments; ++s) {
        const float angle = heading + kHalfTurn / 2.0f + kHalfTurn * s / kSegments;
        outline.push_back({a.x + r * std::cos(angle), a.y + r * std::sin(angle)});
    }
    FillConvex(outline, color);
}

void Renderer::FillConvex(const std::vector<SDL_FPoint>& outline, Color color) {
    // The solid shape shrunk by half a pixel, and a fringe of one pixel around it that
    // fades out: smooth edges on any renderer.
    const std::size_t n = outline.size();
    if (n < 3) {
        return;
    }
    SDL_FPoint centroid{0.0f, 0.0f};
    for (const SDL_FPoint& p : outline) {
        centroid.x += p.x / static_cast<float>(n);
        centroid.y += p.y / static_cast<float>(n);
    }
    auto edgeNormal = [&](std::size_t i) {
        const SDL_FPoint& p = outline[i];
        const SDL_FPoint& q = outline[(i + 1) % n];
        SDL_FPoint normal = Normalised(q.y - p.y, p.x - q.x);
        const float mx = (p.x + q.x) / 2.0f - centroid.x;
        const float my = (p.y + q.y) / 2.0f - centroid.y;
        if (normal.x * mx + normal.y * my < 0.0f) {
            normal = {-normal.x, -normal.y};
        }
        return normal;
    };
    const SDL_Color solid = ToSdl(color);
    SDL_Color clear = solid;
    clear.a = 0;
    vertices_.clear();
    vertices_.push_back({centroid, solid, {0.0f, 0.0f}});
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint before = edgeNormal((i + n - 1) % n);
        const SDL_FPoint after = edgeNormal(i);
        const SDL_FPoint normal = Normalised(before.x + after.x, before.y + after.y);
        const SDL_FPoint& p = outline[i];
        vertices_.push_back({{p.x - normal.x * 0.5f, p.y - normal.y * 0.5f}, solid, {0.0f, 0.0f}});
        vertices_.push_back({{p.x + normal.x * 0.5f, p.y + normal.y * 0.5f}, clear, {0.0f, 0.0f}});
    }
    std::vector<int> indices;
    indices.reserve(n * 9);
    for (std::size_t i = 0; i < n; ++i) {
        const int inner = static_cast<int>(1 + 2 * i);
        const int outer = inner + 1;
        const int nextInner = static_cast<int>(1 + 2 * ((i + 1) % n));
        const int nextOuter = nextInner + 1;
        indices.insert(indices.end(),
                       {0, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner});
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);  // the fringe fades out
    SDL_RenderGeometry(sdl_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

//-------------------------------------------------------------------------------------
// [SECTION] Fonts and the text cache
//-------------------------------------------------------------------------------------

TTF_Font* Renderer::Font(int pixelHeight, bool bold) {
    const auto key = std::make_pair(pixelHeight, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second.get();
    }
    if (fonts_.size() >= 32) {
        fonts_.clear();
    }
    const std::string& file = bold ? files_.bold : files_.regular;
    const int points =
        std::max(1, static_cast<int>(std::lround(pixelHeight * pointsPerPixel_[bold ? 1 : 0])));
    FontPtr font(TTF_OpenFont(file.c_str(), points));
    if (font && bold && files_.bold == files_.regular) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    }
    return (fonts_[key] = std::move(font)).get();
}

Renderer::CachedText& Renderer::Text(const std::string& text, int pixelHeight, bool bold,
                                     float wrapWidth, bool turned) {
    const int wrapPixels = static_cast<int>(wrapWidth);
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelHeight);
    key += bold ? 'b' : 'r';
    key += std::to_string(wrapPixels);
    key += turned ? 't' : 'u';
    auto [it, fresh] = texts_.try_emplace(std::move(key));
    CachedText& cached = it->second;
    cached.lastUsed = frame_;
    if (!fresh) {
        return cached;
    }
    TTF_Font* font = Font(pixelHeight, bold);
    cached.lineHeight = static_cast<float>(font ? TTF_FontHeight(font) : pixelHeight);
    const MeasureText measure = [font](std::string_view piece) {
        int w = 0;
        int h = 0;
        if (font != nullptr && !piece.empty()) {
            TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h);
        }
        return static_cast<float>(w);
    };
    cached.layout = LayOutText(text, measure, cached.lineHeight, static_cast<float>(wrapPixels));
    for (const TextLine& line : cached.layout.lines) {
        for (const TextRun& run : line.runs) {
            TexturePtr texture;
            if (font != nullptr && run.sprite < 0 && !OnlySpaces(run.text)) {
                // In the label's colour (its alpha comes with the drawing) and turned where
                // the label is, so that drawing it is a plain copy.
                if (const SurfacePtr surface{
                        TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255})}) {
                    if (turned) {
                        TurnHalfway(*surface);
                    }
                    texture.reset(SDL_CreateTextureFromSurface(sdl_, surface.get()));
                    if (texture) {
                        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
                    }
                }
            }
            cached.textures.push_back(std::move(texture));
        }
    }
    return cached;
}

void Renderer::SweepCaches() {
    if (frame_ % 30 != 0) {
        return;
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUsed + kTextKeptFor < frame_) {
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace mathquiz::frontend
