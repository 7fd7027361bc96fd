// The play screens as laid out: thumb-sized buttons that do not overlap, texts that fit
// their places and stand out from what is behind them, and player 2's half the turned
// copy of player 1's.

#include "scenes/PlayScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "quiz/SceneGroups.h"
#include "scenes/SceneList.h"
#include "support/ViewSizes.h"

namespace mathquiz::scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Rect;

std::vector<std::string> PlaySceneNames() {
    std::vector<std::string> names;
    for (const PlayScene& scene : kPlayScenes) {
        names.emplace_back(scene.name);
    }
    return names;
}

// Brightness as the eye weighs it, from 0 for black to 1 for white. Each channel is first turned
// from its stored sRGB value into linear light, since the weights hold only for linear values.
// Alpha is ignored, so a see-through colour has to go through Over first.
double Luminance(Color c) {
    const auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the two colours does not matter. Equal colours give 1, and black with white gives
// 1.05 / 0.05 = 21; the added 0.05 also keeps the division away from zero.
double Contrast(Color a, Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Blends by the alpha of the top colour: white at alpha 128 over black gives 128 in each channel.
// The result is opaque, so it can serve as the lower colour of the next blend.
Color Over(Color top, Color below) {
    const double a = top.a / 255.0;
    const auto mix = [a](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(t * a + b * (1.0 - a)));
    };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 10 and one from 10 to 20 are apart.
bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Shared edges count as inside, so a panel as large as the view passes.
bool Inside(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Every object below a root, in drawing order.
void Walk(GameObject& object, std::vector<GameObject*>& out) {
    // A parent goes in before its children and siblings keep their order, so a lower index means
    // drawn earlier. The contrast test relies on this to find what lies behind a text.
    out.push_back(&object);
    for (const auto& child : object.children()) {
        Walk(*child, out);
    }
}

// Each play screen at each window size.
class PlaySceneLayoutTest
    : public ::testing::TestWithParam<std::tuple<std::string, test::WindowSize>> {
  protected:
    void SetUp() override {
        // The view is set before the scene is loaded, so the scene comes up at the size under
        // test. If loading fails, the fatal assertion keeps the test body from running.
        engine.SetView(test::ViewOf(std::get<1>(GetParam())));
        ASSERT_TRUE(engine.LoadSceneNow(engine.IndexOfScene(std::get<0>(GetParam()))));
    }
    platform::Engine engine{BuildList()};
};

// Buttons are compared only within one root, because the roots are layers that may cover each
// other, as the pause or result panel covers the play area.
TEST_P(PlaySceneLayoutTest, ButtonsAreThumbSizedAndApartWithinEachLayer) {
    const Rect canvas = engine.ViewRect();
    // Within rounding of the edge: a panel covers the whole view.
    const Rect reach{-0.01f, -0.01f, canvas.w + 0.02f, canvas.h + 0.02f};
    for (const auto& root : engine.sceneRoots()) {
        std::vector<GameObject*> objects;
        Walk(*root, objects);
        std::vector<GameObject*> buttons;
        for (GameObject* object : objects) {
            // Only objects that draw something have to lie within the view; plain groups are
            // passed over.
            if (object->GetComponent<platform::Label>() ||
                object->GetComponent<platform::Image>()) {
                EXPECT_TRUE(Inside(object->rect, reach)) << object->name;
            }
            if (object->GetComponent<platform::Button>() != nullptr) {
                buttons.push_back(object);
            }
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Rect r = buttons[i]->rect;
            // The shorter side decides, so a long but thin button fails. The 0.01 allows for
            // rounding in the layout.
            EXPECT_GE(std::min(r.w, r.h), test::LeastTarget(engine.view()) - 0.01f)
                << buttons[i]->name;
            // Starting at i + 1 checks each pair once and never compares a button with itself.
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                EXPECT_FALSE(Overlap(buttons[i]->rect, buttons[j]->rect))
                    << buttons[i]->name << " and " << buttons[j]->name;
            }
        }
    }
}

TEST_P(PlaySceneLayoutTest, TextsFitTheirPlaceAndStandOutFromTheirBackground) {
    const GameObject* background = nullptr;
    for (const auto& root : engine.sceneRoots()) {
        if (root->name == "Background") {
            background = root.get();
        }
    }
    // Fatal, because the next line reads the background's image through this pointer.
    ASSERT_NE(background, nullptr);
    const Color base = background->GetComponent<platform::Image>()->color;
    for (const auto& root : engine.sceneRoots()) {
        std::vector<GameObject*> objects;
        Walk(*root, objects);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const auto* label = objects[i]->GetComponent<platform::Label>();
            if (label == nullptr) {
                continue;
            }
            EXPECT_LE(label->fontSize, objects[i]->rect.h) << objects[i]->name;
            // What is drawn behind the text: the screen's background, then the faces of
            // its own layer beneath its middle.
            Color behind = base;
            // Runs up to and including the text's own object, whose image may be its face, and
            // leaves out what is drawn later. Blending in drawing order matters: an opaque face
            // hides all that was gathered before it, while a see-through one only tints it.
            for (std::size_t j = 0; j <= i; ++j) {
                const auto* face = objects[j]->GetComponent<platform::Image>();
                if (face != nullptr && objects[j]->rect.Contains(objects[i]->rect.Centre())) {
                    behind = Over(face->color, behind);
                }
            }
            EXPECT_GE(Contrast(label->color, behind), 4.5) << objects[i]->name;
        }
    }
}

// Pairs each play scene with each window size, so one failing size is reported by itself.
INSTANTIATE_TEST_SUITE_P(Scenes, PlaySceneLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(PlaySceneNames()),
                                            ::testing::ValuesIn(test::kWindowSizes.begin(),
                                                                test::kWindowSizes.end())),
                         [](const auto& named) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants each to be unique. The sizes are cut to whole
                             // numbers, because a decimal point would not be accepted; 390 by 844
                             // ends the name with "_390x844".
                             const test::WindowSize size = std::get<1>(named.param);
                             return std::get<0>(named.param) + "_" +
                                    std::to_string(static_cast<int>(size.width)) + "x" +
                                    std::to_string(static_cast<int>(size.height));
                         });

// Each scene is checked both ways: a quiz without an entry in the table fails, and so does an
// entry whose scene has no quiz.
TEST(PlaySceneListTest, TheTableNamesExactlyTheScreensThatHoldAQuiz) {
    platform::Engine engine(BuildList());
    int quizzes = 0;
    for (int index = 0; index < engine.SceneCount(); ++index) {
        ASSERT_TRUE(engine.LoadSceneNow(index));
        const bool quiz = engine.Find("Quiz") != nullptr;
        quizzes += quiz ? 1 : 0;
        EXPECT_EQ(quiz, FindPlayScene(engine.ActiveSceneName()) != nullptr)
            << engine.ActiveSceneName();
    }
    // The loop sees only scenes that exist, so this count catches a table entry that names no
    // scene or stands there twice.
    EXPECT_EQ(quizzes, static_cast<int>(kPlayScenes.size()));
}

TEST(DuelSceneTest, PlayerTwosHalfIsTheTurnedCopyOfPlayerOnes) {
    for (const test::WindowSize& size : test::kWindowSizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        platform::Engine engine(BuildList());
        engine.SetView(test::ViewOf(size));
        ASSERT_TRUE(engine.LoadSceneNow(engine.IndexOfScene("MediumMathDuel")));
        for (const auto& root : engine.sceneRoots()) {
            // Leaves just the play area and the quiz on, without the start and result layers.
            root->SetActive(root->name == "Original Canvas" || root->name == "Quiz");
        }
        for (const char* name : {"Guess 1-1", "Guess 1-2", "Guess 1-3", "Guess 1-4", "Question 1",
                                 "Score 1", "Clock 1"}) {
            std::string other = name;
            // Replaces only the first 1, which is the player's number: "Guess 1-1" becomes "Guess
            // 2-1" and keeps its choice number.
            other[other.find('1')] = '2';
            const GameObject* one = engine.Find(name);
            const GameObject* two = engine.Find(other);
            ASSERT_NE(one, nullptr) << name;
            ASSERT_NE(two, nullptr) << other;
            // Player 1's rectangle turned within the view is where player 2's must lie. The flag
            // is checked apart from the position, since a half could be in the right place and
            // still be drawn upright.
            const Rect turned = platform::TurnedIn(engine.view(), one->rect);
            EXPECT_FLOAT_EQ(two->rect.x, turned.x) << other;
            EXPECT_FLOAT_EQ(two->rect.y, turned.y) << other;
            EXPECT_TRUE(two->turnedInHierarchy()) << other;
            EXPECT_FALSE(one->turnedInHierarchy()) << name;
            // Player 1's objects start at or beyond the middle of the view's height, so none of
            // them reaches into the other half.
            EXPECT_GE(one->rect.y, engine.view().height / 2) << name;
        }
    }
}

}  // namespace
}  // namespace mathquiz::scenes
