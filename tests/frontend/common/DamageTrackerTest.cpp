// The damage between frames: nothing for a frame like the last, the places before and
// after of what went, came, changed or moved in the drawing order, and the whole output
// where that is simpler or nothing is known.

#include "frontend/common/DamageTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace mathquiz::frontend {
namespace {

constexpr int kW = 540;
constexpr int kH = 960;
const PixelRect kWhole{0, 0, kW, kH};

// Whether every pixel of `area` lies in one of the rectangles.
bool Covered(const std::vector<PixelRect>& rects, const PixelRect& area) {
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            bool in = false;
            for (const PixelRect& r : rects) {
                in = in || (x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom());
            }
            if (!in) {
                return false;
            }
        }
    }
    return true;
}

long long Area(const std::vector<PixelRect>& rects) {
    long long area = 0;
    for (const PixelRect& r : rects) {
        area += r.Area();
    }
    return area;
}

// A screen's background, a card on it and two labels on the card.
std::vector<Footprint> Screen() {
    return {
        {kWhole, 1}, {{40, 100, 460, 300}, 2}, {{60, 120, 200, 40}, 3}, {{60, 200, 200, 40}, 4}};
}

TEST(DamageTracker, AFrameLikeTheLastDamagesNothingAndTheFirstAllOfIt) {
    DamageTracker tracker;
    EXPECT_EQ(tracker.Update(Screen(), kW, kH), std::vector<PixelRect>{kWhole});
    EXPECT_TRUE(tracker.Update(Screen(), kW, kH).empty());
    EXPECT_TRUE(tracker.Update(Screen(), kW, kH).empty());
    // A new size, or pixels that were lost: all of it again.
    const std::vector<PixelRect> taller{{0, 0, kW, kH + 10}};
    EXPECT_EQ(tracker.Update(Screen(), kW, kH + 10), taller);
    tracker.Forget();
    EXPECT_EQ(tracker.Update(Screen(), kW, kH + 10), taller);
}

TEST(DamageTracker, WhatChangesDamagesItsPlacesBeforeAndAfterAndNoMore) {
    const struct {
        const char* what;
        std::vector<Footprint> next;
        std::vector<PixelRect> changed;    // must be covered
        long long most = 460LL * 300 / 2;  // the card is drawn again only where damage meets it
    } cases[] = {
        {"a label's text changes",
         {{kWhole, 1}, {{40, 100, 460, 300}, 2}, {{60, 120, 200, 40}, 9}, {{60, 200, 200, 40}, 4}},
         {{60, 120, 200, 40}}},
        {"a label moves",
         {{kWhole, 1}, {{40, 100, 460, 300}, 2}, {{60, 120, 200, 40}, 3}, {{60, 300, 200, 40}, 4}},
         {{60, 200, 200, 40}, {60, 300, 200, 40}}},
        {"a label goes",
         {{kWhole, 1}, {{40, 100, 460, 300}, 2}, {{60, 120, 200, 40}, 3}},
         {{60, 200, 200, 40}}},
        {"a mark comes",
         {{kWhole, 1},
          {{40, 100, 460, 300}, 2},
          {{60, 120, 200, 40}, 3},
          {{60, 200, 200, 40}, 4},
          {{300, 200, 40, 40}, 5}},
         {{300, 200, 40, 40}}},
        // The first label now lies under the card: what the player sees there changes.
        {"the card and a label swap places in the drawing order",
         {{kWhole, 1}, {{60, 120, 200, 40}, 3}, {{40, 100, 460, 300}, 2}, {{60, 200, 200, 40}, 4}},
         {{60, 120, 200, 40}},
         460LL * 300 * 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DamageTracker tracker;
        tracker.Update(Screen(), kW, kH);
        const std::vector<PixelRect> damage = tracker.Update(c.next, kW, kH);
        ASSERT_FALSE(damage.empty());
        for (const PixelRect& changed : c.changed) {
            EXPECT_TRUE(Covered(damage, changed));
        }
        EXPECT_LE(Area(damage), c.most);
        for (const PixelRect& r : damage) {
            EXPECT_TRUE(kWhole.Contains(r));
        }
    }
}

TEST(DamageTracker, ManySmallChangesAreFewRectanglesAndMostOfTheOutputIsAllOfIt) {
    DamageTracker tracker;
    std::vector<Footprint> pieces{{kWhole, 1}};
    for (int i = 0; i < 40; ++i) {
        pieces.push_back({{(i * 97) % 500, (i * 211) % 900, 12, 12}, 100u + i});
    }
    tracker.Update(pieces, kW, kH);
    std::vector<Footprint> moved{{kWhole, 1}};
    for (int i = 0; i < 40; ++i) {
        moved.push_back({{(i * 97) % 500 + 6, (i * 211) % 900 + 9, 12, 12}, 100u + i});
    }
    const std::vector<PixelRect> damage = tracker.Update(moved, kW, kH);
    EXPECT_LE(damage.size(), DamageTracker::kMostRectangles);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_TRUE(Covered(damage, pieces[i].bounds)) << i;
        EXPECT_TRUE(Covered(damage, moved[i].bounds)) << i;
    }
    // Footprints that reach past the output are cut at its edge.
    for (const PixelRect& r : damage) {
        EXPECT_TRUE(kWhole.Contains(r));
    }

    std::vector<Footprint> panel = moved;
    panel.push_back({{0, 0, kW, kH * 3 / 4}, 7});
    EXPECT_EQ(tracker.Update(panel, kW, kH), std::vector<PixelRect>{kWhole});
}

}  // namespace
}  // namespace mathquiz::frontend
