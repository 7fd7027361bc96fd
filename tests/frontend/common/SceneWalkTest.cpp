// The scene walk, which both the window and the page draw from: what it decides is
// compared as lists of draw commands, not pixels. Faces and labels in place under the
// letterbox, runs of text and the answer marks, a turned half, the animation of a
// parent, the buttons' state colours and their fade, and the focus ring on top.

#include "frontend/common/SceneWalk.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Controls.h"
#include "support/DrawCommands.h"

namespace mathquiz::frontend {
namespace {

using platform::Color;
using platform::GameObject;
using Kind = DrawCommand::Kind;

// Glyphs half as wide as the line is high, every byte one glyph: widths are easy to add.
class HalfWidthMeasure : public TextMeasure {
  public:
    float LineHeight(int pixelHeight, bool) override { return static_cast<float>(pixelHeight); }
    float Width(std::string_view text, int pixelHeight, bool) override {
        return 0.5f * static_cast<float>(pixelHeight) * static_cast<float>(text.size());
    }
};

constexpr Color kFace{100, 150, 200, 255};
constexpr Color kInk{10, 20, 30, 255};

GameObject& Panel(platform::Engine& e, const std::string& name, platform::Rect rect) {
    GameObject& object = e.CreateObject(name);
    object.rect = rect;
    auto& image = object.AddComponent<platform::Image>();
    image.color = kFace;
    image.cornerRadius = 20.0f;
    return object;
}

platform::Label& Caption(GameObject& parent, const std::string& text, platform::Rect rect) {
    GameObject& object = parent.CreateChild(parent.name + " Text");
    object.rect = rect;
    auto& label = object.AddComponent<platform::Label>();
    label.SetText(text);
    label.fontSize = 100.0f;
    label.color = kInk;
    return label;
}

DrawCommand Face(float x, float y, float w, float h, float radius, Color color) {
    return test::Boxed(Kind::RoundedRect, color, x, y, w, h, radius);
}

DrawCommand Glyphs(const std::string& text, float x, float y, float w, float h, int pixelHeight,
                   bool turned = false) {
    DrawCommand c = test::Boxed(Kind::Text, kInk, x, y, w, h);
    c.pixelHeight = pixelHeight;
    c.turned = turned;
    c.text = text;
    return c;
}

std::vector<DrawCommand> OfKind(const DrawList& list, Kind kind) {
    std::vector<DrawCommand> found;
    for (const DrawCommand& c : list) {
        if (c.kind == kind) {
            found.push_back(c);
        }
    }
    return found;
}

class SceneWalkTest : public ::testing::Test {
  protected:
    const DrawList& Walk(float seconds = 0.0f) { return walk.Walk(engine, box, look, seconds); }

    platform::Engine engine{{{"Empty", [](platform::Engine&) {}}}};
    HalfWidthMeasure measure;
    SceneWalk walk{measure};
    // A canvas drawn at half size, 100 pixels in from the left of a wider output.
    Letterbox box{100.0f, 0.0f, 0.5f};
    PointerLook look;
};

TEST_F(SceneWalkTest, BarsCanvasFaceAndLabelRunsInOutputPixels) {
    engine.LoadSceneNow(0);
    GameObject& card = Panel(engine, "Card", {100, 200, 800, 400});
    Caption(card, "12 + 3", {100, 200, 800, 400});
    platform::Label& marked = Caption(Panel(engine, "Answer", {0, 1000, 1080, 200}), "7 <sprite=1>",
                                      {0, 1000, 1080, 200});
    marked.align = platform::TextAlign::Left;

    const DrawList& list = Walk();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0].kind, Kind::Fill);  // the bars: the whole output
    EXPECT_EQ(list[0].w, 740.0f);
    EXPECT_EQ(list[0].h, 960.0f);
    EXPECT_EQ(list[1].kind, Kind::Fill);  // the canvas
    EXPECT_EQ(list[1].x, 100.0f);
    EXPECT_EQ(list[1].w, 540.0f);

    // Label lines 50 pixels high, glyphs 25 wide: "12 + 3" is 150 wide, centred in 400;
    // a run holds the spaces between its words as written.
    const std::vector<DrawCommand> faces = OfKind(list, Kind::RoundedRect);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0], Face(150, 100, 400, 200, 10, kFace));
    EXPECT_EQ(faces[1], Face(100, 500, 540, 100, 10, kFace));
    const std::vector<DrawCommand> runs = OfKind(list, Kind::Text);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], Glyphs("12 + 3", 275, 175, 150, 50, 50));
    EXPECT_EQ(runs[1], Glyphs("7 ", 100, 525, 50, 50, 50));
    // The check mark after "7 ": a picture one line high, as two strokes in green.
    const std::vector<DrawCommand> strokes = OfKind(list, Kind::Stroke);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].color, (Color{30, 150, 70, 255}));
    for (const DrawCommand& stroke : strokes) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_GE(stroke.points[i].x, 150.0f);  // within the mark's cell, 150 to 200
            EXPECT_LE(stroke.points[i].x, 200.0f);
        }
    }
}

TEST_F(SceneWalkTest, ATurnedHalfDrawsItsRunsMirroredAboutTheLabelsCentre) {
    engine.LoadSceneNow(0);
    GameObject& card = Panel(engine, "Card", {0, 0, 1080, 400});
    card.turned = true;
    platform::Label& label = Caption(card, "ab cd", {0, 0, 1080, 400});
    label.align = platform::TextAlign::Left;
    const std::vector<DrawCommand> runs = OfKind(Walk(), Kind::Text);
    ASSERT_EQ(runs.size(), 1u);
    // Unturned, "ab cd" would stand at x 100 to 225 and y 75 to 125 in a label from 100
    // to 640 and 0 to 200: turned, it stands as far from the right as it was from the
    // left, and as far from the bottom as from the top.
    EXPECT_EQ(runs[0], Glyphs("ab cd", 515, 75, 125, 50, 50, true));
}

TEST_F(SceneWalkTest, AOneLineLabelShrinksToFitWithItsOtherFormsDownToItsLeastSize) {
    // The label is 800 canvas units wide, 400 pixels; a glyph is half a line high wide.
    const std::string question = "681 + 520 + 257 + 325 = ?";                // 25 glyphs
    const std::string answered = "681 + 520 + 257 + 325 = 1783 <sprite=1>";  // 29 and a mark
    struct Case {
        std::string text;
        std::string fitsAlso;
        float least;      // canvas units: pixels are half of it
        int pixelHeight;  // of every run
        bool oneLine;
    };
    const Case cases[] = {
        {"12 + 3 = ?", "", 20.0f, 50, true},  // fits at its own size, 50 pixels
        {question, "", 10.0f, 32, true},      // 25 glyphs of 16 pixels fill the 400
        // Sized for the answered form, 14.5 lines and a mark, in the question and the
        // answer alike: nothing moves when the question is answered.
        {question, answered, 20.0f, 25, true},
        {answered, question + "\n" + answered, 20.0f, 25, true},
        // No smaller than its least size: there a line too wide wraps, so that it stays
        // inside its box.
        {question, answered, 60.0f, 30, true},
        {answered, question, 60.0f, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.fitsAlso);
        engine.LoadSceneNow(0);
        GameObject& card = Panel(engine, "Card", {100, 200, 800, 400});
        platform::Label& label = Caption(card, c.text, {100, 200, 800, 400});
        label.minFontSize = c.least;
        label.fitsAlso = c.fitsAlso;
        const std::vector<DrawCommand> runs = OfKind(Walk(), Kind::Text);
        ASSERT_FALSE(runs.empty());
        bool oneLine = true;
        for (const DrawCommand& run : runs) {
            EXPECT_EQ(run.pixelHeight, c.pixelHeight);
            oneLine = oneLine && run.y == runs.front().y;
            EXPECT_GE(run.x, 150.0f);
            EXPECT_LE(run.x + run.w, 550.0f);
        }
        EXPECT_EQ(oneLine, c.oneLine);
    }
}

TEST_F(SceneWalkTest, AParentsAnimationScalesMovesAndFadesItsWholeSubtree) {
    engine.LoadSceneNow(0);
    GameObject& card = Panel(engine, "Card", {0, 0, 400, 400});
    GameObject& inner = card.CreateChild("Inner");
    inner.rect = {100, 100, 200, 200};
    inner.AddComponent<platform::Image>().color = kInk;
    card.animScale = 0.5f;  // about the card's centre, (200, 200)
    card.animOffset = {40, 0};
    card.animAlpha = 0.5f;
    std::vector<DrawCommand> faces = OfKind(Walk(), Kind::RoundedRect);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0], Face(170, 50, 100, 100, 5, {100, 150, 200, 128}));
    EXPECT_EQ(faces[1], Face(195, 75, 50, 50, 0, {10, 20, 30, 128}));

    card.animAlpha = 0.0f;  // a subtree faded out is not drawn at all
    EXPECT_TRUE(OfKind(Walk(), Kind::RoundedRect).empty());
}

TEST_F(SceneWalkTest, ButtonsTakeTheirStateColoursAndFadeBetweenThem) {
    engine.LoadSceneNow(0);
    GameObject& object = Panel(engine, "Button", {0, 0, 200, 200});
    object.GetComponent<platform::Image>()->color = {255, 255, 255, 255};
    auto& button = object.AddComponent<platform::Button>();
    button.colors.normalColor = {200, 200, 200, 255};
    button.colors.highlightedColor = {220, 220, 220, 255};
    button.colors.pressedColor = {100, 100, 100, 255};
    button.colors.disabledColor = {200, 200, 200, 128};
    button.colors.fadeDuration = 0.2f;
    auto face = [this] { return OfKind(Walk(0.1f), Kind::RoundedRect).at(0).color; };

    EXPECT_EQ(face(), (Color{200, 200, 200, 255}));
    EXPECT_FALSE(walk.Fading());
    look.held = {&object};
    EXPECT_EQ(face(), (Color{200, 200, 200, 255}));  // the fade starts from here
    EXPECT_TRUE(walk.Fading());
    EXPECT_EQ(face(), (Color{150, 150, 150, 255}));  // half of 0.2 s: half way
    EXPECT_EQ(face(), (Color{100, 100, 100, 255}));
    EXPECT_FALSE(walk.Fading());

    look.held.clear();
    look.hovered = &object;
    face();
    face();
    EXPECT_EQ(face(), (Color{220, 220, 220, 255}));
    button.SetInteractable(false);  // switched off wins over the pointer
    face();
    face();
    EXPECT_EQ(face(), (Color{200, 200, 200, 128}));
}

TEST_F(SceneWalkTest, TheFocusRingLiesAboveEverythingRoundTheFocusedButton) {
    engine.LoadSceneNow(0);
    GameObject& focused = Panel(engine, "Focused", {100, 100, 200, 100});
    Panel(engine, "Above", {0, 0, 1080, 1920});
    look.focused = &focused;
    const DrawList& list = Walk();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().kind, Kind::Stroke);
    const std::vector<DrawCommand> strokes = OfKind(list, Kind::Stroke);
    ASSERT_FALSE(strokes.empty());
    for (const DrawCommand& stroke : strokes) {
        // 20 canvas units outside the face (10 pixels at this scale), all round.
        EXPECT_GE(stroke.points[0].x, 100.0f + 40.0f - 0.01f);
        EXPECT_LE(stroke.points[0].x, 100.0f + 160.0f + 0.01f);
        EXPECT_GE(stroke.points[0].y, 40.0f - 0.01f);
        EXPECT_LE(stroke.points[0].y, 110.0f + 0.01f);
    }
    look.focused = nullptr;
    EXPECT_TRUE(OfKind(Walk(), Kind::Stroke).empty());
}

}  // namespace
}  // namespace mathquiz::frontend
