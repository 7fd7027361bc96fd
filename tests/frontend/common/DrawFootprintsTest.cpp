// What a draw command touches and surely covers, and the commands the walk leaves out:
// only what lies wholly beneath an opaque command drawn after it.

#include "frontend/common/DrawFootprints.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DrawCommands.h"

namespace mathquiz::frontend {
namespace {

DrawCommand Rect(DrawCommand::Kind kind, float x, float y, float w, float h, std::uint8_t alpha,
                 float radius = 0.0f) {
    return test::Boxed(kind, {10, 20, 30, alpha}, x, y, w, h, radius);
}

DrawCommand Glyphs(float x, float y, const std::string& text) {
    DrawCommand c = Rect(DrawCommand::Kind::Text, x, y, 100, 40, 255);
    c.text = text;
    c.pixelHeight = 36;
    return c;
}

TEST(DrawFootprints, BoundsHoldEveryPixelTouchedAndCoversOnlyWhatEveryPainterFills) {
    using K = DrawCommand::Kind;
    const struct {
        const char* what;
        DrawCommand command;
        PixelRect bounds;
        PixelRect cover;
    } cases[] = {
        {"a fill on whole pixels",
         Rect(K::Fill, 0, 0, 540, 960, 255),
         {0, 0, 540, 960},
         {0, 0, 540, 960}},
        // SDL truncates both place and size; Canvas 2D fills only the pixels wholly inside.
        {"a fill between pixels",
         Rect(K::Fill, 10.5f, 20.25f, 100.6f, 50.5f, 255),
         {10, 20, 102, 51},
         {11, 21, 99, 49}},
        {"a see-through fill", Rect(K::Fill, 0, 0, 540, 960, 200), {0, 0, 540, 960}, {}},
        {"a square face",
         Rect(K::RoundedRect, 0, 0, 540, 960, 255),
         {0, 0, 540, 960},
         {0, 0, 540, 960}},
        {"a rounded face: the band between its corners",
         Rect(K::RoundedRect, 40, 100, 460, 300, 255, 30.4f),
         {40, 100, 460, 300},
         {40, 131, 460, 238}},
        {"a label: smoothed and reaching a little past its box",
         Glyphs(50, 60, "12"),
         {43, 53, 114, 54},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Bounds(c.command), c.bounds);
        EXPECT_EQ(Cover(c.command), c.cover);
    }
    DrawCommand stroke;
    stroke.kind = K::Stroke;
    stroke.radius = 6.0f;
    stroke.points[0] = {100.0f, 100.0f};
    stroke.points[1] = {140.0f, 60.0f};
    EXPECT_EQ(Bounds(stroke), (PixelRect{95, 55, 50, 50}));  // the round ends and the fringe
}

// The commands kept, by the names their blue channel stands for.
std::string Kept(DrawList list) {
    DropHidden(list);
    std::string kept;
    for (const DrawCommand& c : list) {
        kept += static_cast<char>(c.color.b);
    }
    return kept;
}

DrawCommand Named(DrawCommand c, char name) {
    c.color.b = static_cast<std::uint8_t>(name);
    return c;
}

TEST(DrawFootprints, OnlyWhatLiesWhollyBeneathSomethingOpaqueLaterIsLeftOut) {
    using K = DrawCommand::Kind;
    const DrawCommand bars = Named(Rect(K::Fill, 0, 0, 540, 960, 255), 'b');
    const DrawCommand canvas = Named(Rect(K::Fill, 0, 0, 540, 960, 255), 'c');
    const DrawCommand screen = Named(Rect(K::RoundedRect, 0, 0, 540, 960, 255), 's');
    const DrawCommand card = Named(Rect(K::RoundedRect, 40, 100, 460, 300, 255, 30), 'k');
    const DrawCommand label = Named(Glyphs(60, 150, "7 + 5"), 'l');
    const DrawCommand panel = Named(Rect(K::RoundedRect, 0, 0, 540, 960, 255), 'p');
    const DrawCommand veil = Named(Rect(K::RoundedRect, 0, 0, 540, 960, 128), 'v');
    const DrawCommand count = Named(Glyphs(220, 460, "3"), '3');

    // The canvas fills the output: no bars beneath it. A panel over the whole screen
    // hides the screen, its card and its label; what is drawn on the panel stays.
    EXPECT_EQ(Kept({bars, canvas, screen, card, label, panel, count}), "p3");
    // Seen through, a panel hides nothing; a label on a card stays, the card was first.
    EXPECT_EQ(Kept({bars, canvas, card, label, veil, count}), "cklv3");
    // Letterboxed: the bars show beside the canvas.
    const DrawCommand wide = Named(Rect(K::Fill, 0, 0, 800, 960, 255), 'w');
    const DrawCommand middle = Named(Rect(K::Fill, 130, 0, 540, 960, 255), 'm');
    EXPECT_EQ(Kept({wide, middle, label}), "wml");
    // A label that reaches past the card's band is not hidden under a card above it.
    const DrawCommand edge = Named(Glyphs(60, 96, "edge"), 'e');
    EXPECT_EQ(Kept({edge, card}), "ek");
    EXPECT_EQ(Kept({label, card}), "k");
}

TEST(DrawFootprints, LooksDifferExactlyWhereTheDrawingDiffers) {
    const DrawCommand label = Glyphs(60, 150, "7 + 5");
    DrawCommand other = label;
    other.text = "7 + 6";
    DrawCommand paler = label;
    paler.color.a = 200;
    DrawCommand turned = label;
    turned.turned = true;
    DrawCommand scaled = label;
    scaled.scale = 0.9f;
    const std::vector<Footprint> prints = Footprints({label, label, other, paler, turned, scaled});
    EXPECT_EQ(prints[0].look, prints[1].look);
    for (std::size_t i = 2; i < prints.size(); ++i) {
        EXPECT_NE(prints[i].look, prints[0].look) << i;
        EXPECT_EQ(prints[i].bounds, Bounds(label)) << i;
    }
}

}  // namespace
}  // namespace mathquiz::frontend
