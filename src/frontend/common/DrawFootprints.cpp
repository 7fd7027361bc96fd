/*
 * Turns draw commands into pixel rectangles and hashes. Bounds rounds outwards and Cover inwards,
 * so an error in either can only cost extra drawing, not lose a visible pixel. DropHidden compares
 * the two while walking the list backwards, and Footprints pairs each command's Bounds with a hash
 * of its fields. A new field or kind of DrawCommand that affects the picture has to be taken into
 * account here too.
 */
#include "frontend/common/DrawFootprints.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mathquiz::frontend {
namespace {

int Floor(float v) {
    return static_cast<int>(std::floor(v));
}
int Ceil(float v) {
    return static_cast<int>(std::ceil(v));
}

// Crossed or touching edges give the all-zero rectangle, so callers may subtract freely without
// making negative sizes.
PixelRect Between(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

// The points' box, grown by `margin` pixels on every side.
PixelRect AroundPoints(const DrawCommand& c, int count, float margin) {
    float left = c.points[0].x;
    float top = c.points[0].y;
    float right = left;
    float bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, c.points[i].x);
        top = std::min(top, c.points[i].y);
        right = std::max(right, c.points[i].x);
        bottom = std::max(bottom, c.points[i].y);
    }
    return Between(Floor(left - margin), Floor(top - margin), Ceil(right + margin),
                   Ceil(bottom + margin));
}

// FNV-1a over the bytes of the command's fields.
class Fingerprint {
  public:
    // Takes one field at a time: hashing a whole struct would take in its padding bytes, which may
    // differ between equal values.
    template <class T>
    Fingerprint& Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        return AddBytes(bytes, sizeof(T));
    }
    Fingerprint& AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ p[i]) * 1099511628211ull;
        }
        return *this;
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

PixelRect Bounds(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Fill:
        case DrawCommand::Kind::RoundedRect:
            return Between(Floor(c.x), Floor(c.y), Ceil(c.x + c.w), Ceil(c.y + c.h));
        case DrawCommand::Kind::Text: {
            // Smoothed when scaled, and a glyph may reach a little past its measured box.
            const int margin = 2 + Ceil(c.h / 8.0f);
            return Between(Floor(c.x) - margin, Floor(c.y) - margin, Ceil(c.x + c.w) + margin,
                           Ceil(c.y + c.h) + margin);
        }
        case DrawCommand::Kind::Stroke:
            // For a stroke, radius holds the line's full width, so half of it reaches out to each
            // side; 2 more pixels leave room for smoothing.
            return AroundPoints(c, 2, c.radius / 2.0f + 2.0f);
        case DrawCommand::Kind::Quad:
            return AroundPoints(c, 4, 2.0f);
    }
    return {};
}

PixelRect Cover(const DrawCommand& c) {
    if (c.color.a != 255) {
        return {};
    }
    // Painters place rectangles by truncating (SDL's software fills), by rounding (the
    // rounded faces' whole pixels) or smoothly (Canvas 2D): only what all of them paint.
    const int left = Ceil(c.x);
    const int top = Ceil(c.y);
    // The smaller of both roundings counts. With x = 10.6 and w = 20.6, truncating ends at 10 + 20
    // = 30 and the exact edge at 31.2, so the cover runs from 11 to 30.
    const int right = std::min(Floor(c.x) + Floor(c.w), Floor(c.x + c.w));
    const int bottom = std::min(Floor(c.y) + Floor(c.h), Floor(c.y + c.h));
    switch (c.kind) {
        case DrawCommand::Kind::Fill:
            return Between(left, top, right, bottom);
        case DrawCommand::Kind::RoundedRect: {
            // The band between the rounded corners, all across.
            const int bend = std::max(0, Ceil(c.radius));
            return Between(left, top + bend, right, bottom - bend);
        }
        default:
            return {};
    }
}

void DropHidden(DrawList& list) {
    // From the top down: each command against the covers of those drawn after it.
    std::vector<PixelRect> covers;
    std::vector<bool> hidden(list.size(), false);
    for (std::size_t i = list.size(); i-- > 0;) {
        const PixelRect bounds = Bounds(list[i]);
        // One cover must hold the whole bounds; a command hidden by two covers together is still
        // drawn. Empty bounds are held by none, so such a command stays in the list.
        hidden[i] = std::any_of(covers.begin(), covers.end(),
                                [&bounds](const PixelRect& c) { return c.Contains(bounds); });
        // A hidden command adds no cover: its own lies within its bounds, and so within a cover
        // already listed.
        if (!hidden[i]) {
            const PixelRect cover = Cover(list[i]);
            if (!cover.Empty()) {
                covers.push_back(cover);
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!hidden[i]) {
            // Kept commands slide forward in their drawing order; the test avoids moving a command
            // onto itself.
            if (kept != i) {
                list[kept] = std::move(list[i]);
            }
            ++kept;
        }
    }
    list.resize(kept);
}

std::vector<Footprint> Footprints(const DrawList& list) {
    std::vector<Footprint> prints;
    prints.reserve(list.size());
    for (const DrawCommand& c : list) {
        Fingerprint look;
        look.Add(c.kind).Add(c.color.r).Add(c.color.g).Add(c.color.b).Add(c.color.a);
        look.Add(c.x).Add(c.y).Add(c.w).Add(c.h).Add(c.radius).Add(c.pixelHeight).Add(c.scale);
        // The length goes in ahead of the characters, so the hash also depends on where the text
        // ends and the points begin.
        look.Add(c.bold).Add(c.turned).Add(c.text.size()).AddBytes(c.text.data(), c.text.size());
        for (const platform::Vec2& p : c.points) {
            look.Add(p.x).Add(p.y);
        }
        prints.push_back({Bounds(c), look.value()});
    }
    return prints;
}

}  // namespace mathquiz::frontend
