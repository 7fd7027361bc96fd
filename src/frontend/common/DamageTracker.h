#pragma once
// Which parts of the output a frame changes. Each frame hands over what it draws, in
// drawing order, as footprints: the whole pixels a thing may touch and a fingerprint of
// everything that decides how it looks there. Against the last frame's, a thing that
// went, came, changed or moved past another in the drawing order damages the pixels it
// touches (before and after); a frame that changes nothing damages nothing. A front end
// then draws and shows only the damaged rectangles, each from the bottom up.

#include <cstdint>
#include <vector>

namespace mathquiz::frontend {

// A rectangle of whole output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool Empty() const { return w <= 0 || h <= 0; }
    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(w) * h; }
    bool Overlaps(const PixelRect& o) const {
        return !Empty() && !o.Empty() && x < o.Right() && o.x < Right() && y < o.Bottom() &&
               o.y < Bottom();
    }
    bool Contains(const PixelRect& o) const {
        return !o.Empty() && x <= o.x && y <= o.y && o.Right() <= Right() && o.Bottom() <= Bottom();
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The smallest rectangle holding both (either may be empty).
PixelRect Union(const PixelRect& a, const PixelRect& b);
// The part of `a` inside `b`; empty where they do not meet.
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

struct Footprint {
    PixelRect bounds;        // every pixel the thing may touch
    std::uint64_t look = 0;  // equal for things drawn alike in the same place
};

class DamageTracker {
  public:
    // Few rectangles, each drawn and shown on its own: close ones are joined, and when
    // they would cover most of the output anyway, the whole output is one.
    static constexpr std::size_t kMostRectangles = 8;

    // The rectangles of an output of that size that differ from the last frame handed
    // over; all of it for the first frame, after a change of size and after Forget().
    std::vector<PixelRect> Update(const std::vector<Footprint>& frame, int width, int height);
    // The next frame is drawn whole (the output's pixels were lost or are unknown).
    void Forget() { known_ = false; }

  private:
    std::vector<Footprint> last_;
    int width_ = 0;
    int height_ = 0;
    bool known_ = false;
};

}  // namespace mathquiz::frontend
