#include "frontend/common/DamageTracker.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <unordered_map>

namespace mathquiz::frontend {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) {
        return b;
    }
    if (b.Empty()) {
        return a;
    }
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    const int right = std::min(a.Right(), b.Right());
    const int bottom = std::min(a.Bottom(), b.Bottom());
    if (right <= x || bottom <= y) {
        return {};
    }
    return {x, y, right - x, bottom - y};
}

namespace {

// Joins rectangles that overlap, or whose join costs little more than themselves, until
// no two do; then, while there are too many, the two whose join grows least.
std::vector<PixelRect> Joined(std::vector<PixelRect> rects, std::size_t most) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j) {
                const PixelRect both = Union(rects[i], rects[j]);
                if (rects[i].Overlaps(rects[j]) ||
                    both.Area() <= (rects[i].Area() + rects[j].Area()) * 5 / 4) {
                    rects[i] = both;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }
    while (rects.size() > most) {
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        long long bestGrowth = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long long growth =
                    Union(rects[i], rects[j]).Area() - rects[i].Area() - rects[j].Area();
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
        // A join may now overlap a third rectangle: join again.
        rects = Joined(std::move(rects), std::numeric_limits<std::size_t>::max());
    }
    return rects;
}

}  // namespace

std::vector<PixelRect> DamageTracker::Update(const std::vector<Footprint>& frame, int width,
                                             int height) {
    const PixelRect output{0, 0, width, height};
    const bool whole = !known_ || width != width_ || height != height_;
    std::vector<PixelRect> damage;
    if (!whole) {
        // The last frame's things by look, in drawing order. A thing of this frame
        // matches the first unmatched one of its look that comes after the last match:
        // the things that stay keep their order, and everything else is damage.
        std::unordered_map<std::uint64_t, std::deque<std::size_t>> waiting;
        for (std::size_t i = 0; i < last_.size(); ++i) {
            waiting[last_[i].look].push_back(i);
        }
        std::vector<bool> matched(last_.size(), false);
        std::size_t after = 0;  // old things before this one can match no more
        for (const Footprint& now : frame) {
            auto it = waiting.find(now.look);
            bool found = false;
            if (it != waiting.end()) {
                std::deque<std::size_t>& list = it->second;
                while (!list.empty() && list.front() < after) {
                    list.pop_front();
                }
                if (!list.empty() && last_[list.front()].bounds == now.bounds) {
                    matched[list.front()] = true;
                    after = list.front() + 1;
                    list.pop_front();
                    found = true;
                }
            }
            if (!found) {
                damage.push_back(Intersection(now.bounds, output));
            }
        }
        for (std::size_t i = 0; i < last_.size(); ++i) {
            if (!matched[i]) {
                damage.push_back(Intersection(last_[i].bounds, output));
            }
        }
        std::erase_if(damage, [](const PixelRect& r) { return r.Empty(); });
        damage = Joined(std::move(damage), kMostRectangles);
        long long area = 0;
        for (const PixelRect& r : damage) {
            area += r.Area();
        }
        if (area * 10 > output.Area() * 7) {
            damage = {output};
        }
    } else if (!output.Empty()) {
        damage = {output};
    }
    last_ = frame;
    width_ = width;
    height_ = height;
    known_ = true;
    return damage;
}

}  // namespace mathquiz::frontend
