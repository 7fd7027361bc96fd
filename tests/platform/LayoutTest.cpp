// The layout helpers: a column that takes its wanted lengths where they fit, shares the
// room left over among its gaps and gives up toward its least lengths where they do not;
// anchors and grids; the half turn about the view's centre; and what a layout leaves
// unnamed kept inside the view in proportion.

#include "platform/Layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Controls.h"

namespace platform {
namespace {

TEST(FlowTest, WantedLengthsFitGapsTakeTheRestAndShrinkingStopsAtTheLeast) {
    const std::vector<Span> pieces = {{100, 50, true}, {200, 150, false}, {100, 20, true}};
    struct Case {
        float length;
        std::vector<float> lengths;
    };
    const Case cases[] = {
        {400, {100, 200, 100}},  // as wanted
        {600, {200, 200, 200}},  // the gaps share the room left over
        {310, {75, 175, 60}},    // each gives up half of what it may
        {100, {50, 150, 20}},    // no room: every piece at its least
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::vector<Placed> at = Flow(10, c.length, pieces);
        ASSERT_EQ(at.size(), 3u);
        float start = 10;
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_FLOAT_EQ(at[i].start, start);
            EXPECT_FLOAT_EQ(at[i].length, c.lengths[i]);
            start += at[i].length;
        }
    }
    // A least larger than the wanted length wins.
    const std::vector<Placed> floor = Flow(0, 1000, std::vector<Span>{{40, 100, false}});
    EXPECT_FLOAT_EQ(floor[0].length, 100);
}

TEST(LayoutTest, AnchorsGridsAndTheHalfTurn) {
    const Rect area{100, 200, 400, 300};
    EXPECT_FLOAT_EQ(Anchored(area, 0, 0, 50, 50).x, 100);
    EXPECT_FLOAT_EQ(Anchored(area, 0.5f, 0.5f, 50, 50).y, 325);
    EXPECT_FLOAT_EQ(Anchored(area, 1, 1, 50, 50).x, 450);
    const Rect cell = GridCell(area, 2, 2, 3, 20, 10);
    EXPECT_FLOAT_EQ(cell.x, 310);
    EXPECT_FLOAT_EQ(cell.y, 355);
    EXPECT_FLOAT_EQ(cell.w, 190);
    EXPECT_FLOAT_EQ(cell.h, 145);
    const Rect turned = TurnedIn(View{1688, 780, 0.5f}, {100, 500, 200, 100});
    EXPECT_FLOAT_EQ(turned.x, 1388);
    EXPECT_FLOAT_EQ(turned.y, 180);
}

// What the layout names stays where it puts it; the rest keeps its first picture, scaled
// as a whole into the view, its text no smaller than the least.
TEST(LayoutTest, WhatTheLayoutLeavesUnnamedStaysInsideTheViewInProportion) {
    Engine engine(std::vector<SceneDefinition>{{"One",
                                                [](Engine& e) {
                                                    GameObject& named = e.CreateObject("Named");
                                                    named.rect = {0, 0, 1080, 100};
                                                    named.AddComponent<Image>();
                                                    GameObject& other = e.CreateObject("Other");
                                                    other.rect = {540, 1820, 540, 100};
                                                    other.AddComponent<Label>().fontSize = 40;
                                                },
                                                [](Engine& e, const View&) {
                                                    Placer place(e);
                                                    place.Place("Named", {10, 10, 20, 20});
                                                    place.PlaceTheRest(32);
                                                }}});
    engine.SetView(ViewOfWindow(320, 568));  // 640 x 1136 units
    engine.LoadSceneNow(0);
    GameObject* named = nullptr;
    GameObject* other = nullptr;
    engine.ForEachObject([&](GameObject& o) { (o.name == "Named" ? named : other) = &o; });
    EXPECT_FLOAT_EQ(named->rect.w, 20);
    const float s = 1136.0f / 1920.0f;
    EXPECT_NEAR(other->rect.x, (640 - 1080 * s) / 2 + 540 * s, 1e-3);
    EXPECT_NEAR(other->rect.y + other->rect.h, 1136, 1e-3);
    EXPECT_FLOAT_EQ(other->GetComponent<Label>()->fontSize, 32);
    // Back at the first picture's size everything is where it was built.
    engine.SetView(ViewOfWindow(540, 960));
    EXPECT_FLOAT_EQ(other->rect.x, 540);
    EXPECT_FLOAT_EQ(other->GetComponent<Label>()->fontSize, 40);
}

}  // namespace
}  // namespace platform
