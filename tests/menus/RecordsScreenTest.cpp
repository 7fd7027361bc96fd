// The records screen: reached from the main menu's "Records Button", it shows the best
// score and games played of each way of playing at each difficulty and the last games,
// newest first, in both languages; "Clear Records Button" asks once more before it
// clears; and it keeps the layout rules of every screen, its confirmation included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/Languages.h"
#include "platform/ColorContrast.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "practice/PracticeBook.h"
#include "progress/RecordStore.h"
#include "scenes/SceneList.h"
#include "support/Frames.h"
#include "support/GrownUpGate.h"
#include "support/ViewSizes.h"

namespace mathquiz {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Rect;

using test::kFrame;

// Runs the records screen inside a whole engine and reads it from outside, by object name. A test
// puts a Records value into the engine's store, reaches the screen by a button press or a scene
// load, and compares the label texts with what that value should give. The fixture owns the
// engine, so a test's presses, language changes and store writes act on one shared state and their
// order matters. The layout test instead walks the active objects in draw order and measures each
// one, with two free helpers for the colour behind a label and for touching rectangles.
mathquiz::Records Filled() {
    mathquiz::Records records;
    // The screen turns the first two numbers round: {4, 12, ...} is shown as "12 (4)", the best
    // score first and the games played in brackets.
    records.scenes["EasyAddition"] = {4, 12, 30, 12, 0, 0, 0};
    records.scenes["HardMultiplication"] = {1, 123, 123, 3, 0, 0, 0};
    records.scenes["Medium10Seconds"] = {2, 7, 9, 2, 0, 0, 0};
    records.scenes["HardMathDuel"] = {3, 18, 40, 9, 1, 1, 1};
    // Six games, newest first, for five rows on the screen, so the one of 2026-12-22 must drop
    // out. The duel's row shows its last two numbers, 15 and 9, where the other rows show the 20
    // and 5 position as right and wrong.
    records.history = {
        {"2026-12-24 17:05", "HardMathDuel", 20, 5, 0, 60.3, 15, 9},
        {"2026-12-24 16:59", "MediumMultiplication", 123, 3, 3, 300.0, 0, 0},
        {"2026-12-24 16:40", "Medium10Seconds", 4, 1, 0, 45.0, 0, 0},
        {"2026-12-23 09:01", "EasyAddition", 12, 3, 2, 48.5, 0, 0},
        {"2026-12-23 09:00", "EasyAddition", 1, 3, 0, 20.0, 0, 0},
        {"2026-12-22 08:00", "EasyAddition", 0, 3, 0, 10.0, 0, 0},
    };
    return records;
}

struct RecordsScreenTest : ::testing::Test {
    RecordsScreenTest() : engine(scenes::BuildList()) {
        // Set before the menu loads, because the tests expect English texts until they switch the
        // language themselves.
        platform::SetLanguage(engine.Settings(), mathquiz::kEnglish);
        engine.LoadSceneNow(scenes::kMainMenu);
    }
    void Run(float seconds) { test::RunFor(engine, seconds); }
    // Presses the point at the object's centre, not the object itself, so whatever lies over it
    // matters. A name that is not found gives false without a press.
    bool Press(const std::string& name) {
        GameObject* object = engine.Find(name);
        const bool pressed = object != nullptr && engine.Press(object->rect.Centre()).pressed;
        // Time passes even after a failed press; it lets a scene load or a panel that the press
        // started settle before the next check.
        Run(1.0f);
        return pressed;
    }
    std::string TextOf(const std::string& name) const {
        const GameObject* object = engine.Find(name);
        const auto* label = object ? object->GetComponent<platform::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    std::vector<std::string> Recent() const {
        std::vector<std::string> lines;
        for (int i = 1; i <= 5; ++i) {
            lines.push_back(TextOf("Recent " + std::to_string(i)));
        }
        return lines;
    }
    platform::Engine engine;
};

TEST_F(RecordsScreenTest, PracticeSetsShowUnderPracticeAndAmongTheLastGames) {
    ASSERT_TRUE(Press("Records Button"));
    EXPECT_EQ(TextOf("Practice 1"), "No practice yet");
    EXPECT_EQ(TextOf("Practice 2"), "");
    mathquiz::Records records;
    // Differs from the default set in this one flag, so the two sets must get different record
    // names or the second entry would overwrite the first.
    mathquiz::PracticeSet typed = mathquiz::DefaultPracticeSet();
    typed.typed = true;
    records.scenes[mathquiz::PracticeRecordName(mathquiz::DefaultPracticeSet())] = {1, 9, 9, 11,
                                                                                    0, 0, 0};
    records.scenes[mathquiz::PracticeRecordName(typed)] = {3, 17, 40, 20, 0, 0, 0};
    records.history = {
        {"2026-12-24 17:05", mathquiz::PracticeRecordName(typed), 17, 3, 0, 90.0, 0, 0}};
    RecordsOf(engine).Put(records);
    // The screen is already open with its empty rows, so it is loaded again to show the records
    // just put.
    engine.LoadSceneNow(scenes::kRecords);
    Run(kFrame);
    // The typed set leads here, and it is ahead in all four numbers (3, 17, 40, 20 against 1, 9,
    // 9, 11), so this check does not tell which of them decides the order.
    EXPECT_EQ(TextOf("Practice 1"), "x 2, 5, 10 · typed · 20 questions: 17 (3)");
    EXPECT_EQ(TextOf("Practice 2"), "x 2, 5, 10 · 20 questions: 9 (1)");
    EXPECT_EQ(Recent()[0],
              "24.12 17:05 · Practice x 2, 5, 10 · typed · 20 questions · 17 right, 3 wrong");
}

TEST_F(RecordsScreenTest, ShowsTheBestAndGamesPlayedOfEachWayAndTheLastGamesInBothLanguages) {
    RecordsOf(engine).Put(Filled());
    ASSERT_TRUE(Press("Records Button"));
    ASSERT_EQ(engine.ActiveSceneIndex(), scenes::kRecords);
    ASSERT_EQ(engine.ActiveSceneName(), "Records");

    EXPECT_EQ(TextOf("Best EasyAddition"), "12 (4)");
    EXPECT_EQ(TextOf("Best HardMultiplication"), "123 (1)");
    EXPECT_EQ(TextOf("Best Medium10Seconds"), "7 (2)");
    EXPECT_EQ(TextOf("Best HardMathDuel"), "18 (3)");
    EXPECT_EQ(TextOf("Best MediumAddition"), "–");  // never played
    EXPECT_EQ(TextOf("Best EasyMathDuel"), "–");
    EXPECT_EQ(Recent(), (std::vector<std::string>{
                            "24.12 17:05 · Hard Duel · Player 1: 15, Player 2: 9",
                            "24.12 16:59 · Medium Multiplication · 123 right, 3 wrong",
                            "24.12 16:40 · Medium Ten Seconds · 4 right, 1 wrong",
                            "23.12 09:01 · Easy Addition · 12 right, 3 wrong",
                            "23.12 09:00 · Easy Addition · 1 right, 3 wrong",
                        }));

    // The language changes while the screen stays open: one frame, without a new load, must be
    // enough to rewrite the title and the rows.
    platform::SetLanguage(engine.Settings(), mathquiz::kTurkish);
    Run(kFrame);
    EXPECT_EQ(TextOf("Title"), "Rekorlar");
    EXPECT_EQ(Recent(), (std::vector<std::string>{
                            "24.12 17:05 · Zor Düello · 1. Oyuncu: 15, 2. Oyuncu: 9",
                            "24.12 16:59 · Orta Çarpma · 123 doğru, 3 yanlış",
                            "24.12 16:40 · Orta 10 Saniye · 4 doğru, 1 yanlış",
                            "23.12 09:01 · Kolay Toplama · 12 doğru, 3 yanlış",
                            "23.12 09:00 · Kolay Toplama · 1 doğru, 3 yanlış",
                        }));

    ASSERT_TRUE(Press("Back Button"));
    EXPECT_EQ(engine.ActiveSceneIndex(), scenes::kMainMenu);
}

TEST_F(RecordsScreenTest, ClearAsksOnceMoreAndOnlyYesClears) {
    RecordsOf(engine).Put(Filled());
    ASSERT_TRUE(Press("Records Button"));
    EXPECT_EQ(engine.Find("Clear Confirm Panel"), nullptr);

    ASSERT_TRUE(Press("Clear Records Button"));
    // The gate stands between the button and the question, so the panel is looked for after
    // passing it.
    test::PassGrownUpGate(engine);
    EXPECT_NE(engine.Find("Clear Confirm Panel"), nullptr);
    // Asking must leave the store untouched; the same check follows the answer No.
    EXPECT_EQ(RecordsOf(engine).Get(), Filled());
    // The confirmation covers the screen: the buttons beneath take no press.
    GameObject* back = engine.Find("Back Button");
    ASSERT_NE(back, nullptr);
    EXPECT_NE(engine.HitTest(back->rect.Centre()), back);

    ASSERT_TRUE(Press("Clear No Button"));
    EXPECT_EQ(engine.Find("Clear Confirm Panel"), nullptr);
    EXPECT_EQ(RecordsOf(engine).Get(), Filled());
    EXPECT_EQ(TextOf("Best EasyAddition"), "12 (4)");

    ASSERT_TRUE(Press("Clear Records Button"));
    // Having passed the gate before does not count: the second try goes through it again.
    test::PassGrownUpGate(engine);
    ASSERT_TRUE(Press("Clear Yes Button"));
    EXPECT_EQ(engine.Find("Clear Confirm Panel"), nullptr);
    EXPECT_EQ(RecordsOf(engine).Get(), mathquiz::Records{});
    EXPECT_EQ(TextOf("Best EasyAddition"), "–");
    EXPECT_EQ(Recent(), (std::vector<std::string>{"No games yet", "", "", "", ""}));
}

// What is drawn behind the middle of an object: the faces of the objects drawn before it
// whose place holds that point, over the screen's background.
Color Behind(const std::vector<GameObject*>& drawn, std::size_t index) {
    // Starts from opaque white as the screen's background, and each face found is blended over the
    // result so far.
    Color behind{255, 255, 255, 255};
    for (std::size_t j = 0; j < index; ++j) {
        const auto* face = drawn[j]->GetComponent<platform::Image>();
        // One point stands for the whole object, so a face that covers only its edge is not
        // counted. The object's own image is left out too, as the loop stops before its index.
        if (face != nullptr && drawn[j]->rect.Contains(drawn[index]->rect.Centre())) {
            const double a = face->color.a / 255.0;
            const auto mix = [a](std::uint8_t top, std::uint8_t below) {
                // Blends by the top colour's alpha, and the added 0.5 rounds to the nearest step.
                // Black at alpha 128 over white gives 255 x (1 - 128/255) = 127.
                return static_cast<std::uint8_t>(top * a + below * (1.0 - a) + 0.5);
            };
            behind = {mix(face->color.r, behind.r), mix(face->color.g, behind.g),
                      mix(face->color.b, behind.b), 255};
        }
    }
    return behind;
}

bool Overlap(Rect a, Rect b) {
    // Strict comparisons let edges touch: with x 0 and width 100 beside x 100, the test 100 < 100
    // fails and there is no overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(RecordsScreenTest, KeepsTheLayoutRulesWithItsGateAndConfirmationInBothLanguages) {
    RecordsOf(engine).Put(Filled());
    enum class Over { Nothing, Gate, Confirmation };
    std::vector<std::pair<Over, test::WindowSize>> looks;
    for (Over over : {Over::Nothing, Over::Gate, Over::Confirmation}) {
        for (const test::WindowSize& size : test::kWindowSizes) {
            looks.emplace_back(over, size);
        }
    }
    for (const char* language : {mathquiz::kTurkish, mathquiz::kEnglish}) {
        for (const auto& [over, size] : looks) {
            SCOPED_TRACE(testing::Message() << language << ", over it " << static_cast<int>(over)
                                            << " at " << size.width << " x " << size.height);
            platform::SetLanguage(engine.Settings(), language);
            engine.SetView(test::ViewOf(size));
            // One engine serves all rounds, so the scene is loaded anew after the language and the
            // view are set; that also drops the gate or panel of the round before.
            engine.LoadSceneNow(scenes::kRecords);
            Run(1.0f);
            if (over != Over::Nothing) {
                // This press alone brings up the gate; the confirmation needs the gate passed as
                // well.
                ASSERT_TRUE(Press("Clear Records Button"));
            }
            if (over == Over::Confirmation) {
                test::PassGrownUpGate(engine);
            }
            std::vector<GameObject*> drawn;
            // The order of this walk is taken as the draw order, which Behind relies on to tell
            // what lies under a label.
            engine.ForEachObject([&drawn](GameObject& object) {
                if (object.activeInHierarchy()) {
                    drawn.push_back(&object);
                }
            });
            std::vector<GameObject*> buttons;
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                GameObject& object = *drawn[i];
                const Rect r = object.rect;
                // The hundredth of a unit allows for float rounding in the layout.
                EXPECT_TRUE(r.x >= -0.01f && r.y >= -0.01f &&
                            r.x + r.w <= engine.view().width + 0.01f &&
                            r.y + r.h <= engine.view().height + 0.01f)
                    << object.name;
                if (object.GetComponent<platform::Button>() != nullptr) {
                    EXPECT_GE(std::min(r.w, r.h), test::LeastTarget(engine.view()) - 0.01f)
                        << object.name;
                    buttons.push_back(&object);
                }
                if (const auto* label = object.GetComponent<platform::Label>()) {
                    EXPECT_LE(label->fontSize, r.h) << object.name;
                    // An empty label draws no text, so its contrast is not checked.
                    if (!label->text().empty()) {
                        EXPECT_GE(platform::ContrastRatio(label->color, Behind(drawn, i)), 4.5)
                            << object.name;
                    }
                }
            }
            // Either overlay brings two more buttons, so the loop below compares one pair on the
            // bare screen and six pairs with an overlay.
            EXPECT_EQ(buttons.size(), over == Over::Nothing ? 2u : 4u);
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                    EXPECT_FALSE(Overlap(buttons[i]->rect, buttons[j]->rect))
                        << buttons[i]->name << " and " << buttons[j]->name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mathquiz
