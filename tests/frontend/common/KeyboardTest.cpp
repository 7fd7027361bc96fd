// The shared keyboard on the game's menus: the focus ring visits the shown buttons in
// reading order, Enter and Space press the focused one, Escape goes back by role, the ring
// shows only once a key moved it and a pointer press hides it; and the key names of
// the driver and of the browser.

#include "frontend/common/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/Languages.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "scenes/SceneList.h"
#include "support/GrownUpGate.h"

namespace mathquiz::frontend {
namespace {

class KeyboardTest : public ::testing::Test {
  protected:
    KeyboardTest() {
        platform::SetLanguage(engine.Settings(), mathquiz::kEnglish);
        Open("MainMenu");
    }
    void Open(const char* scene) {
        engine.LoadSceneNow(engine.IndexOfScene(scene));
        Run(1.0f);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            engine.Frame(1.0f / 60.0f);
        }
    }
    std::string Ring() const {
        const platform::GameObject* ring = keyboard.Ring(engine);
        return ring != nullptr ? ring->name : "<none>";
    }
    // The ring's place after each of the keys.
    std::vector<std::string> After(const std::vector<Key>& keys) {
        std::vector<std::string> rings;
        for (Key key : keys) {
            EXPECT_EQ(keyboard.Press(engine, key), std::nullopt);
            rings.push_back(Ring());
        }
        return rings;
    }

    platform::Engine engine{scenes::BuildList()};
    Keyboard keyboard;
};

TEST_F(KeyboardTest, TabVisitsTheMainMenuInReadingOrderAndRoundAgain) {
    EXPECT_EQ(Ring(), "<none>");
    const std::vector<std::string> order = {"Four Operations Button",
                                            "Mixed Button",
                                            "Ten Seconds Button",
                                            "Duel Button",
                                            "Settings Button",
                                            "How To Play Button",
                                            "Records Button",
                                            "Practice Button",
                                            "Exit Button",
                                            "Child Button",
                                            "Progress Button",
                                            "Four Operations Button"};
    EXPECT_EQ(After(std::vector<Key>(order.size(), Key::Tab)), order);
    EXPECT_EQ(After({Key::BackTab, Key::BackTab, Key::BackTab, Key::BackTab, Key::Up, Key::Down,
                     Key::Left, Key::Right}),
              (std::vector<std::string>{"Progress Button", "Child Button", "Exit Button",
                                        "Practice Button", "Records Button", "Practice Button",
                                        "Records Button", "Practice Button"}));
}

TEST_F(KeyboardTest, ArrowsMoveByRowsAndAlongThemOnTheSettingsScreen) {
    Open("Settings");
    // The first key shows the ring on the first button without moving it.
    EXPECT_EQ(After({Key::Down, Key::Right, Key::Down, Key::Down, Key::Left, Key::Down, Key::Right,
                     Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Up, Key::Tab}),
              (std::vector<std::string>{"Music On Button", "Music Off Button", "Sound Off Button",
                                        "English Button", "Turkish Button", "Read Aloud On Button",
                                        "Read Aloud Off Button", "Calm Motion Off Button",
                                        "Hide Links Button", "Twitter Button", "Back Button",
                                        "Music On Button", "Back Button", "Music On Button"}));
}

TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedButton) {
    After({Key::Down, Key::Down});
    ASSERT_EQ(Ring(), "Mixed Button");
    EXPECT_EQ(keyboard.Press(engine, Key::Enter), "Mixed Button");
    Run(1.0f);
    ASSERT_EQ(engine.ActiveSceneName(), "MixedMenu");
    // On the new screen the ring stands on its first button.
    EXPECT_EQ(Ring(), "Easy Button");
    After({Key::Down});
    EXPECT_EQ(keyboard.Press(engine, Key::Space), "Medium Button");
    Run(1.0f);
    EXPECT_EQ(engine.ActiveSceneName(), "MediumMixed");
}

// Tab, Enter, Enter never wipes the records: the gate and then the question each open on
// the answer that keeps them.
TEST_F(KeyboardTest, TheGateAndTheClearingQuestionOpenOnTheAnswerThatKeepsTheRecords) {
    Open("Records");
    After({Key::Tab});
    ASSERT_EQ(Ring(), "Clear Records Button");
    EXPECT_EQ(keyboard.Press(engine, Key::Enter), "Clear Records Button");
    EXPECT_EQ(Ring(), "Gate Cancel Button");
    EXPECT_EQ(keyboard.Press(engine, Key::Enter), "Gate Cancel Button");
    EXPECT_EQ(Ring(), "Clear Records Button");

    EXPECT_EQ(keyboard.Press(engine, Key::Enter), "Clear Records Button");
    test::PassGrownUpGate(engine);
    ASSERT_NE(engine.Find("Clear Confirm Panel"), nullptr);
    EXPECT_EQ(Ring(), "Clear No Button");
    EXPECT_EQ(keyboard.Press(engine, Key::Enter), "Clear No Button");
    EXPECT_EQ(engine.Find("Clear Confirm Panel"), nullptr);
}

// The gate opens to the keyboard too: Space held down on its button for three seconds;
// let go sooner, it starts over.
TEST_F(KeyboardTest, SpaceHeldOnTheGatesButtonPassesIt) {
    Open("Records");
    ASSERT_TRUE(engine.Press(engine.Find("Clear Records Button")->rect.Centre()).pressed);
    After({Key::Tab});
    ASSERT_EQ(Ring(), "Gate Cancel Button");
    After({Key::Up});
    ASSERT_EQ(Ring(), "Gate Hold Button");
    EXPECT_EQ(keyboard.Press(engine, Key::Space), "Gate Hold Button");
    Run(2.0f);
    keyboard.Release(engine, Key::Space);
    Run(2.0f);
    EXPECT_NE(engine.Find("Grown-up Gate"), nullptr);
    keyboard.Press(engine, Key::Space);
    Run(3.1f);
    keyboard.Release(engine, Key::Space);
    EXPECT_EQ(engine.Find("Grown-up Gate"), nullptr);
    EXPECT_NE(engine.Find("Clear Confirm Panel"), nullptr);
}

TEST_F(KeyboardTest, EscapeGoesBackWhereTheScreenHasABackButton) {
    EXPECT_EQ(keyboard.Press(engine, Key::Escape), std::nullopt);  // the main menu has none
    Open("Settings");
    EXPECT_EQ(keyboard.Press(engine, Key::Escape), "Back Button");
    Run(1.0f);
    EXPECT_EQ(engine.ActiveSceneName(), "MainMenu");
    // The grown-up's gate and a question that asks once more: Escape closes the gate,
    // says no to the question, and only then goes back.
    Open("Records");
    const platform::GameObject* clear = engine.Find("Clear Records Button");
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(engine.Press(clear->rect.Centre()).pressed);
    EXPECT_EQ(keyboard.Press(engine, Key::Escape), "Gate Cancel Button");
    ASSERT_TRUE(engine.Press(clear->rect.Centre()).pressed);
    test::PassGrownUpGate(engine);
    EXPECT_EQ(keyboard.Press(engine, Key::Escape), "Clear No Button");
    EXPECT_EQ(keyboard.Press(engine, Key::Escape), "Back Button");
}

// Escape finds the way back and the no by their roles: the name a button was built with
// neither keeps nor gives it a key.
TEST_F(KeyboardTest, EscapeFindsButtonsByRoleNotByName) {
    Open("Settings");
    engine.Find("Back Button")->name = "Onwards";
    EXPECT_EQ(keyboard.Press(engine, Key::Escape), "Onwards");
    Run(1.0f);
    ASSERT_EQ(engine.ActiveSceneName(), "MainMenu");

    Open("Records");
    ASSERT_TRUE(engine.Press(engine.Find("Clear Records Button")->rect.Centre()).pressed);
    test::PassGrownUpGate(engine);
    engine.Find("Clear No Button")->name = "Keep Them";
    EXPECT_EQ(keyboard.Press(engine, Key::Escape), "Keep Them");

    Open("Settings");
    engine.Find("Back Button")->GetComponent<platform::Button>()->role = {};
    EXPECT_EQ(keyboard.Press(engine, Key::Escape), std::nullopt);
    EXPECT_EQ(engine.ActiveSceneName(), "Settings");
}

TEST_F(KeyboardTest, TheRingShowsOnlyAfterAKeyMovedItAndAPointerPressHidesIt) {
    // Keys that press game buttons, and Escape, leave no ring.
    for (Key key : {Key::Answer1, Key::SecondAnswer4, Key::Pass, Key::Escape}) {
        keyboard.Press(engine, key);
        EXPECT_EQ(Ring(), "<none>");
    }
    // Enter with nothing focused presses nothing: it shows the ring.
    EXPECT_EQ(keyboard.Press(engine, Key::Enter), std::nullopt);
    EXPECT_EQ(Ring(), "Four Operations Button");
    After({Key::Tab, Key::Tab});
    keyboard.PointerPressed();
    EXPECT_EQ(Ring(), "<none>");
    // The next key presses nothing hidden: it brings the ring back where it was.
    EXPECT_EQ(keyboard.Press(engine, Key::Enter), std::nullopt);
    EXPECT_EQ(Ring(), "Ten Seconds Button");
    Run(1.0f);
    EXPECT_EQ(engine.ActiveSceneName(), "MainMenu");
    keyboard.PointerPressed();
    EXPECT_EQ(After({Key::Down, Key::Down}),
              (std::vector<std::string>{"Ten Seconds Button", "Duel Button"}));
}

TEST_F(KeyboardTest, TheRingVisitsOnlyWhatIsOnTop) {
    Open("EasyAddition");
    std::vector<std::string> names;
    for (const platform::GameObject* button : Keyboard::Focusable(engine)) {
        names.push_back(button->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Pause Button", "Guess 1", "Guess 2", "Guess 3",
                                               "Guess 4", "Pass Button"}));
    EXPECT_EQ(keyboard.Press(engine, Key::Escape), "Pause Button");
    names.clear();
    for (const platform::GameObject* button : Keyboard::Focusable(engine)) {
        names.push_back(button->name);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Resume Button", "Restart Button", "Pause Menu Button"}));
    EXPECT_EQ(After({Key::Tab, Key::Tab}),
              (std::vector<std::string>{"Resume Button", "Restart Button"}));
    EXPECT_EQ(keyboard.Press(engine, Key::Enter), "Restart Button");
}

TEST(KeyNamed, TheDriversNamesAndTheBrowsersNames) {
    const std::pair<const char*, std::optional<Key>> cases[] = {
        {"1", Key::Answer1},
        {"4", Key::Answer4},
        {"7", Key::SecondAnswer1},
        {"0", Key::SecondAnswer4},
        {"P", Key::Pass},
        {"p", Key::Pass},
        {"Escape", Key::Escape},
        {"GoBack", Key::Escape},
        {"Enter", Key::Enter},
        {"Space", Key::Space},
        {" ", Key::Space},
        {"Tab", Key::Tab},
        {"Shift+Tab", Key::BackTab},
        {"Up", Key::Up},
        {"ArrowUp", Key::Up},
        {"Down", Key::Down},
        {"ArrowRight", Key::Right},
        {"Left", Key::Left},
        {"5", Key::Digit5},
        {"6", Key::Digit6},
        {"Backspace", Key::Backspace},
        {"backspace", std::nullopt},
        {"", std::nullopt},
        {"escape", std::nullopt},
        {"F11", std::nullopt},
        {"11", std::nullopt},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(KeyNamed(name), key) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace mathquiz::frontend
