// The drawing of the engine's shown objects on an SDL renderer: the scene walk decides
// what is drawn where, and this draws its commands, all of them or only where the frame
// changed.
//
// Index of this file:
// [SECTION] Small helpers
// [SECTION] Renderer: construction and the frame
// [SECTION] Shapes: rounded rectangles, corners, strokes, convex fills
// [SECTION] Fonts, text measures and the text cache

#include "frontend/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include "frontend/common/DrawFootprints.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace mathquiz::frontend {

using platform::Color;
using platform::Vec2;

//-------------------------------------------------------------------------------------
// [SECTION] Small helpers
//-------------------------------------------------------------------------------------

namespace {

constexpr std::uint64_t kTextKeptFor = 120;  // drawn frames an unused text stays cached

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

// A face's whole pixels and its corners' radius, as it is filled: the bands and corners
// meet without seams or overlaps.
struct FacePixels {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int r = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

FacePixels Face(float x, float y, float w, float h, float radius) {
    FacePixels f{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                 static_cast<int>(std::lround(x + w)), static_cast<int>(std::lround(y + h)), 0};
    if (!f.Empty()) {
        f.r = std::clamp(static_cast<int>(std::lround(radius)), 0,
                         std::min(f.x1 - f.x0, f.y1 - f.y0) / 2);
    }
    return f;
}

// Whether the command overwrites every pixel of `rect` whatever lies beneath: an opaque
// face is filled without blending, outside its rounded corners.
bool Hides(const DrawCommand& command, const PixelRect& rect) {
    if (command.kind != DrawCommand::Kind::RoundedRect || command.color.a != 255) {
        return false;
    }
    const FacePixels f = Face(command.x, command.y, command.w, command.h, command.radius);
    if (f.Empty()) {
        return false;
    }
    const PixelRect across{f.x0, f.y0 + f.r, f.x1 - f.x0, f.y1 - f.y0 - 2 * f.r};
    const PixelRect down{f.x0 + f.r, f.y0, f.x1 - f.x0 - 2 * f.r, f.y1 - f.y0};
    return across.Contains(rect) || down.Contains(rect);
}

bool OnlySpaces(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

SDL_FPoint Point(Vec2 p) {
    return {p.x, p.y};
}

// The inked part of a run of white glyphs and one pixel around it (a scaled copy samples
// past its edge): the glyphs' cover of each of its pixels, and where it sits in the run's
// box. Empty when nothing is inked.
struct InkedCover {
    std::vector<std::uint8_t> cover;  // w x h, row by row
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

InkedCover Inked(SDL_Surface& glyphs) {
    InkedCover inked;
    if (SDL_LockSurface(&glyphs) != 0) {
        return inked;
    }
    const SDL_PixelFormat& format = *glyphs.format;
    auto alpha = [&](int px, int py) {
        const auto* row = static_cast<const std::uint8_t*>(glyphs.pixels) +
                          static_cast<std::ptrdiff_t>(py) * glyphs.pitch;
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(px) * 4, 4);
        return static_cast<std::uint8_t>((pixel & format.Amask) >> format.Ashift);
    };
    int left = glyphs.w;
    int top = glyphs.h;
    int right = -1;
    int bottom = -1;
    for (int py = 0; py < glyphs.h; ++py) {
        for (int px = 0; px < glyphs.w; ++px) {
            if (alpha(px, py) != 0) {
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
        }
    }
    if (right >= 0) {
        inked.x = std::max(0, left - 1);
        inked.y = std::max(0, top - 1);
        inked.w = std::min(glyphs.w - 1, right + 1) - inked.x + 1;
        inked.h = std::min(glyphs.h - 1, bottom + 1) - inked.y + 1;
        inked.cover.resize(static_cast<std::size_t>(inked.w) * static_cast<std::size_t>(inked.h));
        std::uint8_t* out = inked.cover.data();
        for (int py = 0; py < inked.h; ++py) {
            for (int px = 0; px < inked.w; ++px) {
                *out++ = alpha(inked.x + px, inked.y + py);
            }
        }
    }
    SDL_UnlockSurface(&glyphs);
    return inked;
}

// A cover in a colour, as a texture: its alpha is the cover times the colour's, so the
// copy is drawn untinted, through the renderer's plain blend. Written straight into the
// texture's pixels, through a table of the 256 covers in that colour.
TexturePtr Baked(SDL_Renderer* renderer, const std::vector<std::uint8_t>& cover, int w, int h,
                 Color color) {
    TexturePtr texture{
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h)};
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
        return nullptr;
    }
    const std::uint32_t rgb =
        (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | std::uint32_t{color.b};
    std::uint32_t inColour[256];
    for (std::uint32_t c = 0; c < 256; ++c) {
        // As the renderer's tint would: the cover times the colour's alpha, over 255.
        inColour[c] = ((c * color.a / 255) << 24) | rgb;
    }
    const std::uint8_t* in = cover.data();
    for (int py = 0; py < h; ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                     static_cast<std::ptrdiff_t>(py) * pitch);
        for (int px = 0; px < w; ++px) {
            row[px] = inColour[*in++];
        }
    }
    SDL_UnlockTexture(texture.get());
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

//-------------------------------------------------------------------------------------
// [SECTION] Renderer: construction and the frame
//-------------------------------------------------------------------------------------

Renderer::Renderer(SDL_Renderer* renderer, const FontFiles& fonts, SDL_Surface* target)
    : sdl_(renderer), target_(target), files_(fonts), walk_(*this) {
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

const std::vector<PixelRect>& Renderer::Draw(const platform::Engine& engine, const Letterbox& box,
                                             const PointerLook& pointers, float realSeconds,
                                             Frame frame) {
    ++frame_;
    const DrawList& list = walk_.Walk(engine, box, pointers, realSeconds);
    const PixelRect output{0, 0, static_cast<int>(std::lround(box.x * 2.0f + box.width())),
                           static_cast<int>(std::lround(box.y * 2.0f + box.height()))};
    drawn_ = walk_.Damage();
    if (frame == Frame::Whole && !drawn_.empty()) {
        drawn_ = {output};
    }
    if (frame == Frame::Partial) {
        // SDL samples a scaled or turned copy, and smooths the edges of shapes, from where
        // the drawing starts: such a command is drawn whole or not at all, so a rectangle
        // that cuts one grows over all of it.
        bool grown = true;
        while (grown) {
            grown = false;
            for (const DrawCommand& command : list) {
                const bool whole =
                    command.kind == DrawCommand::Kind::Stroke ||
                    command.kind == DrawCommand::Kind::Quad ||
                    (command.kind == DrawCommand::Kind::Text && (command.scale != 1.0f));
                if (!whole) {
                    continue;
                }
                const PixelRect bounds = Intersection(Bounds(command), output);
                for (PixelRect& rect : drawn_) {
                    if (rect.Overlaps(bounds) && !rect.Contains(bounds)) {
                        rect = Union(rect, bounds);
                        grown = true;
                    }
                }
            }
        }
    }
    for (const PixelRect& rect : drawn_) {
        const SDL_Rect clip{rect.x, rect.y, rect.w, rect.h};
        const bool all = rect == output;
        SDL_RenderSetClipRect(sdl_, all ? nullptr : &clip);
        clip_ = all ? nullptr : &clip;
        // What an opaque face hides in the whole rectangle (the play screen beneath the
        // duel's countdown panel) is not drawn: the face overwrites it pixel for pixel.
        std::size_t first = list.size();
        while (first > 0 && !Hides(list[first - 1], rect)) {
            --first;
        }
        first = first > 0 ? first - 1 : 0;
        for (std::size_t i = first; i < list.size(); ++i) {
            const DrawCommand& command = list[i];
            if (all || rect.Overlaps(Bounds(command))) {
                Paint(command);
            }
        }
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    clip_ = nullptr;
    SweepCaches();
    return drawn_;
}

void Renderer::Paint(const DrawCommand& command) {
    switch (command.kind) {
        case DrawCommand::Kind::Fill: {
            // Opaque fills overwrite, which in software costs far less than blending.
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, command.color.r, command.color.g, command.color.b, 255);
            const SDL_FRect rect{command.x, command.y, command.w, command.h};
            SDL_RenderFillRectF(sdl_, &rect);
            break;
        }
        case DrawCommand::Kind::RoundedRect:
            FillRoundedRect({command.x, command.y, command.w, command.h}, command.radius,
                            command.color);
            break;
        case DrawCommand::Kind::Text:
            DrawText(command);
            break;
        case DrawCommand::Kind::Stroke:
            FillStroke(Point(command.points[0]), Point(command.points[1]), command.radius,
                       command.color);
            break;
        case DrawCommand::Kind::Quad:
            FillConvex({Point(command.points[0]), Point(command.points[1]),
                        Point(command.points[2]), Point(command.points[3])},
                       command.color);
            break;
    }
}

bool Renderer::Fading() const {
    return walk_.Fading();
}

void Renderer::DrawText(const DrawCommand& command) {
    if (command.color.a == 0) {
        return;
    }
    // At rest a turned text is kept turned, so drawing it makes no turned copy on every
    // call; scaled by an animation it is turned as it is drawn, as scaling samples it.
    const bool keptTurned = command.turned && command.scale == 1.0f;
    const CachedText* cached = Glyphs(command, keptTurned);
    if (cached == nullptr || !cached->texture) {
        return;
    }
    SDL_Texture* texture = cached->texture.get();
    // Turned as it is drawn, the inked box lands where its mirror image lies in the box.
    const bool flipped = command.turned && !keptTurned;
    const int left = flipped ? cached->boxW - cached->x - cached->w : cached->x;
    const int top = flipped ? cached->boxH - cached->y - cached->h : cached->y;
    const float s = command.scale;
    const SDL_FRect target{command.x + static_cast<float>(left) * s,
                           command.y + static_cast<float>(top) * s,
                           static_cast<float>(cached->w) * s, static_cast<float>(cached->h) * s};
    // Smooth while the animation scales it; pixel for pixel at rest.
    const bool scaled = s != 1.0f;
    if (scaled) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    if (flipped) {
        const auto flip = static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
        SDL_RenderCopyExF(sdl_, texture, nullptr, &target, 0.0, nullptr, flip);
    } else {
        SDL_RenderCopyF(sdl_, texture, nullptr, &target);
    }
    if (scaled) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
}

//-------------------------------------------------------------------------------------
// [SECTION] Shapes: rounded rectangles, corners, strokes, convex fills
//-------------------------------------------------------------------------------------

void Renderer::FillRoundedRect(SDL_FRect rect, float radius, Color color) {
    const FacePixels face = Face(rect.x, rect.y, rect.w, rect.h, radius);
    if (face.Empty()) {
        return;
    }
    const auto [x0, y0, x1, y1, r] = face;
    // An opaque face overwrites what lies beneath; only a see-through one blends.
    SDL_SetRenderDrawBlendMode(sdl_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    const bool blended = color.a != 255;
    if (r == 0) {
        const SDL_Rect whole{x0, y0, x1 - x0, y1 - y0};
        if (!blended || !BlendFill(whole, color)) {
            SDL_RenderFillRect(sdl_, &whole);
        }
        return;
    }
    const SDL_Rect bands[3] = {{x0 + r, y0, x1 - x0 - 2 * r, r},
                               {x0, y0 + r, x1 - x0, y1 - y0 - 2 * r},
                               {x0 + r, y1 - r, x1 - x0 - 2 * r, r}};
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0 && (!blended || !BlendFill(band, color))) {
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

bool Renderer::BlendFill(const SDL_Rect& area, Color color) {
    if (target_ == nullptr || target_->format->BytesPerPixel != 4) {
        return false;
    }
    const Uint32 format = target_->format->format;
    const bool withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    if (!withAlpha && format != SDL_PIXELFORMAT_RGB888) {
        return false;
    }
    SDL_Rect part = area;
    const SDL_Rect bounds{0, 0, target_->w, target_->h};
    if (!SDL_IntersectRect(&part, &bounds, &part) ||
        (clip_ != nullptr && !SDL_IntersectRect(&part, clip_, &part))) {
        return true;  // nothing of it is drawn
    }
    // What SDL still holds to draw goes first, so the blend lands over it.
    SDL_RenderFlush(sdl_);
    if (SDL_MUSTLOCK(target_) && SDL_LockSurface(target_) != 0) {
        return false;
    }
    // SDL's blend of a fill: the colour times its alpha, over what lies beneath times
    // the rest, each over 255, in whole numbers. Two channels at a time, each in 16 bits
    // of a 32-bit word; x / 255 is (x + 1 + x / 256) / 256 for every product here.
    const std::uint32_t a = color.a;
    const std::uint32_t rest = 255 - a;
    const std::uint32_t top = (withAlpha ? a << 16 : 0) | (color.g * a / 255);
    const std::uint32_t low = ((color.r * a / 255) << 16) | (color.b * a / 255);
    const std::uint32_t keep = withAlpha ? 0xffffffffu : 0x00ffffffu;
    auto over255 = [](std::uint32_t pair) {
        return ((pair + 0x00010001u + ((pair >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    };
    for (int y = part.y; y < part.y + part.h; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * target_->pitch) +
            part.x;
        int x = 0;
#ifdef __SSE2__
        // Four pixels at a time, each channel in 16 bits.
        const __m128i zero = _mm_setzero_si128();
        const __m128i rests = _mm_set1_epi16(static_cast<short>(rest));
        const __m128i one = _mm_set1_epi16(1);
        const __m128i added =
            _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(((top << 8) | low) & keep)), zero);
        const __m128i kept = _mm_set1_epi32(static_cast<int>(keep));
        auto blend = [&](__m128i pixels) {
            __m128i t = _mm_mullo_epi16(pixels, rests);
            t = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
            return _mm_add_epi16(t, added);
        };
        for (; x + 4 <= part.w; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, zero)),
                                                 blend(_mm_unpackhi_epi8(d, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_and_si128(out, kept));
        }
#endif
        for (; x < part.w; ++x) {
            const std::uint32_t d = row[x];
            const std::uint32_t rb = over255((d & 0x00ff00ffu) * rest) + low;
            const std::uint32_t ag = over255(((d >> 8) & 0x00ff00ffu) * rest) + top;
            row[x] = ((ag << 8) | rb) & keep;
        }
    }
    if (SDL_MUSTLOCK(target_)) {
        SDL_UnlockSurface(target_);
    }
    return true;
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
// [SECTION] Fonts, text measures and the text cache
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

float Renderer::LineHeight(int pixelHeight, bool bold) {
    TTF_Font* font = Font(pixelHeight, bold);
    return static_cast<float>(font ? TTF_FontHeight(font) : pixelHeight);
}

float Renderer::Width(std::string_view text, int pixelHeight, bool bold) {
    TTF_Font* font = Font(pixelHeight, bold);
    int w = 0;
    int h = 0;
    if (font != nullptr && !text.empty()) {
        TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    }
    return static_cast<float>(w);
}

const Renderer::CachedCover* Renderer::Cover(const DrawCommand& command, bool turned) {
    std::string key = command.text;
    key += '\x1f';
    key += std::to_string(command.pixelHeight);
    key += command.bold ? 'b' : 'r';
    key += turned ? 't' : 'u';
    auto [it, fresh] = covers_.try_emplace(std::move(key));
    CachedCover& cached = it->second;
    cached.lastUsed = frame_;
    if (!fresh) {
        return &cached;
    }
    TTF_Font* font = Font(command.pixelHeight, command.bold);
    if (font == nullptr || OnlySpaces(command.text)) {
        return &cached;
    }
    const SurfacePtr glyphs{
        TTF_RenderUTF8_Blended(font, command.text.c_str(), {255, 255, 255, 255})};
    if (!glyphs || glyphs->format->BytesPerPixel != 4) {
        return &cached;
    }
    if (turned) {
        TurnHalfway(*glyphs);
    }
    InkedCover inked = Inked(*glyphs);
    cached.cover = std::move(inked.cover);
    cached.x = inked.x;
    cached.y = inked.y;
    cached.w = inked.w;
    cached.h = inked.h;
    cached.boxW = glyphs->w;
    cached.boxH = glyphs->h;
    return &cached;
}

const Renderer::CachedText* Renderer::Glyphs(const DrawCommand& command, bool turned) {
    const Color c = command.color;
    std::string key = command.text;
    key += '\x1f';
    key += std::to_string(command.pixelHeight);
    key += command.bold ? 'b' : 'r';
    key += turned ? 't' : 'u';
    key.append({static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b),
                static_cast<char>(c.a)});
    auto [it, fresh] = texts_.try_emplace(std::move(key));
    CachedText& cached = it->second;
    cached.lastUsed = frame_;
    if (!fresh) {
        return &cached;
    }
    // The glyphs are laid out and cut to their ink once for every colour they are drawn
    // in: a text whose alpha an animation moves is only coloured again in each frame.
    const CachedCover* cover = Cover(command, turned);
    if (cover->cover.empty()) {
        return &cached;
    }
    cached.x = cover->x;
    cached.y = cover->y;
    cached.w = cover->w;
    cached.h = cover->h;
    cached.boxW = cover->boxW;
    cached.boxH = cover->boxH;
    cached.texture = Baked(sdl_, cover->cover, cover->w, cover->h, c);
    return &cached;
}

void Renderer::SweepCaches() {
    if (frame_ % 30 != 0) {
        return;
    }
    std::erase_if(texts_, [this](const auto& entry) {
        return entry.second.lastUsed + kTextKeptFor < frame_;
    });
    std::erase_if(covers_, [this](const auto& entry) {
        return entry.second.lastUsed + kTextKeptFor < frame_;
    });
}

}  // namespace mathquiz::frontend
