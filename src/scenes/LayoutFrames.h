#pragma once
// What the screens' layouts share beyond the engine's helpers: a part of the first
// picture drawn into the view at one share of its size, and the objects placed by it,
// what would be too small to press or to read grown about its own middle.

#include <algorithm>
#include <string>

#include "platform/Geometry.h"
#include "platform/Layout.h"
#include "scenes/ScreenLayouts.h"

namespace mathquiz::scenes {

using platform::Placer;
using platform::Rect;

// A part of the first picture drawn at a share of its size: design point p stands at
// origin + (p - from) * s.
struct Frame {
    float x = 0.0f;
    float y = 0.0f;
    float s = 1.0f;
    float fromX = 0.0f;
    float fromY = 0.0f;

    Rect Map(Rect r) const {
        return {x + (r.x - fromX) * s, y + (r.y - fromY) * s, r.w * s, r.h * s};
    }
    // The mapped rect, grown about its middle to at least that size.
    Rect Grown(Rect r, float leastW, float leastH) const {
        Rect m = Map(r);
        const float w = std::max(m.w, leastW);
        const float h = std::max(m.h, leastH);
        return {m.x - (w - m.w) / 2.0f, m.y - (h - m.h) / 2.0f, w, h};
    }
    float Text(float design) const { return std::max(design * s, kLeastText); }
};

// The part `from` of the first picture in `pane`, as large as fits, at the anchor (ax,
// ay) of the pane (0.5: in its middle).
inline Frame FitIn(Rect pane, Rect from, float ax = 0.5f, float ay = 0.5f) {
    Frame f;
    f.s = std::min({1.0f, pane.w / from.w, pane.h / from.h});
    f.fromX = from.x;
    f.fromY = from.y;
    f.x = pane.x + (pane.w - from.w * f.s) * ax;
    f.y = pane.y + (pane.h - from.h * f.s) * ay;
    return f;
}

// A label at its first place, its text never under the least size and its box at least
// as tall as its text.
inline void PlaceText(Placer& place, const std::string& name, const Frame& f, Rect design,
                      float designSize) {
    const float size = f.Text(designSize);
    place.Place(name, f.Grown(design, 0.0f, size), size);
}

inline void PlaceButton(Placer& place, const std::string& name, const Frame& f, Rect design,
                        float designSize) {
    const Rect r = f.Grown(design, kLeastTarget, kLeastTarget);
    place.PlaceButton(name, r, std::min(f.Text(designSize), r.h));
}

// The same where the setup built them: their first picture drawn by the frame.
inline void PlaceBuiltText(Placer& place, const std::string& name, const Frame& f) {
    PlaceText(place, name, f, place.Built(name), place.BuiltFontSize(name));
}

inline void PlaceBuiltButton(Placer& place, const std::string& name, const Frame& f) {
    PlaceButton(place, name, f, place.Built(name), place.BuiltFontSize(name + " Text"));
}

inline void PlaceBuilt(Placer& place, const std::string& name, const Frame& f) {
    place.Place(name, f.Map(place.Built(name)));
}

// A panel's card and what is on it, as large as fits the view.
inline Frame PanelFrame(const Shape& s, Rect card) {
    const Rect around{card.x - 40, card.y - 40, card.w + 80, card.h + 80};
    if (!s.wide && s.w >= 1080.0f && s.h >= 1920.0f) {
        return FitIn({0, 0, s.w, s.h}, {0, 0, 1080, 1920});
    }
    return FitIn({0, 0, s.w, s.h}, around);
}

}  // namespace mathquiz::scenes
