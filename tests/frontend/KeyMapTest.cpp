// The desktop keyboard: which of the game's keys each SDL key is, and the window's key
// handling over the play screens and each of their panels: a key presses only what the
// player sees, and on a panel the keys act on the panel.

#include "frontend/sdl/KeyMap.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Controls.h"
#include "quiz/ResumePop.h"
#include "support/PlayFixture.h"

namespace mathquiz::frontend {
namespace {

TEST(KeyMapTest, SdlKeysAreTheGamesKeys) {
    const struct {
        SDL_Keycode key;
        Uint16 modifiers;
        std::optional<Key> game;
    } cases[] = {
        {SDLK_1, KMOD_NONE, Key::Answer1},          {SDLK_4, KMOD_NONE, Key::Answer4},
        {SDLK_KP_3, KMOD_NONE, Key::Answer3},       {SDLK_7, KMOD_NONE, Key::SecondAnswer1},
        {SDLK_9, KMOD_NONE, Key::SecondAnswer3},    {SDLK_0, KMOD_NONE, Key::SecondAnswer4},
        {SDLK_KP_0, KMOD_NONE, Key::SecondAnswer4}, {SDLK_p, KMOD_NONE, Key::Pass},
        {SDLK_ESCAPE, KMOD_NONE, Key::Escape},      {SDLK_AC_BACK, KMOD_NONE, Key::Escape},
        {SDLK_RETURN, KMOD_NONE, Key::Enter},       {SDLK_KP_ENTER, KMOD_NONE, Key::Enter},
        {SDLK_SPACE, KMOD_NONE, Key::Space},        {SDLK_TAB, KMOD_NONE, Key::Tab},
        {SDLK_TAB, KMOD_LSHIFT, Key::BackTab},      {SDLK_UP, KMOD_NONE, Key::Up},
        {SDLK_RIGHT, KMOD_NONE, Key::Right},        {SDLK_5, KMOD_NONE, Key::Digit5},
        {SDLK_KP_6, KMOD_NONE, Key::Digit6},        {SDLK_BACKSPACE, KMOD_NONE, Key::Backspace},
        {SDLK_a, KMOD_NONE, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(KeyOf(c.key, c.modifiers), c.game);
    }
}

// A play screen in a known state, with the window's key handling at hand.
class WindowKeysTest : public test::PlayFixture {
  protected:
    // The window's handling of one key going down: what its press ran, if anything.
    std::optional<std::string> Down(SDL_Keycode key, bool repeat = false,
                                    Uint16 modifiers = KMOD_NONE) {
        SDL_KeyboardEvent event{};
        event.type = SDL_KEYDOWN;
        event.repeat = repeat ? 1 : 0;
        event.keysym.sym = key;
        event.keysym.mod = modifiers;
        return HandleKeyDown(event, keyboard, engine);
    }
    std::string Ring() const {
        const platform::GameObject* ring = keyboard.Ring(engine);
        return ring != nullptr ? ring->name : "";
    }
    enum class Reach { Playing, Paused, GameOver, DuelResult };
    // Plays the loaded scene until the panel is up (or the first question is).
    void PlayTo(Reach panel) {
        Run(4.1f);
        switch (panel) {
            case Reach::Playing:
                break;
            case Reach::Paused:
                ASSERT_TRUE(Press("Pause Button"));
                break;
            case Reach::GameOver:
                for (int wrong = 0; wrong < 3; ++wrong) {
                    ASSERT_TRUE(Press(WrongButton()));
                    Run(1.0f);
                }
                break;
            case Reach::DuelResult:
                ASSERT_GE(FramesUntilShown("Duel Result Panel", 60 * 65), 0);
                Run(0.5f);
                break;
        }
    }
    Keyboard keyboard;
};

// Every key that presses a play button in a game, over each panel: nothing happens.
// Space held on the focused button holds it down, as a finger would, until it goes up.
TEST_F(WindowKeysTest, SpaceHoldsTheFocusedButtonDownUntilItIsLetGo) {
    Load("EasyAddition");
    PlayTo(Reach::Playing);
    Down(SDLK_TAB);
    const platform::GameObject* focused = keyboard.Ring(engine);
    ASSERT_NE(focused, nullptr);
    Down(SDLK_SPACE);
    EXPECT_TRUE(engine.IsHeld(*focused));
    Down(SDLK_SPACE, /*repeat=*/true);
    EXPECT_TRUE(engine.IsHeld(*focused));
    SDL_KeyboardEvent up{};
    up.type = SDL_KEYUP;
    up.keysym.sym = SDLK_SPACE;
    HandleKeyUp(up, keyboard, engine);
    EXPECT_FALSE(engine.IsHeld(*focused));
}

TEST_F(WindowKeysTest, AnswerAndPassKeysPressNothingUnderAPanel) {
    struct Case {
        const char* scene;
        Reach reach;
        const char* panel;
    };
    const Case cases[] = {
        {"EasyAddition", Reach::Paused, "Pause Panel"},
        {"EasyAddition", Reach::GameOver, "Game Over Panel"},
        {"MediumMathDuel", Reach::Paused, "Pause Panel"},
        {"MediumMathDuel", Reach::DuelResult, "Duel Result Panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " with the " + c.panel);
        Load(c.scene);
        PlayTo(c.reach);
        ASSERT_TRUE(Shown(c.panel));
        const int right = q().TrueCounter;
        const int wrong = q().WrongCounter;
        for (SDL_Keycode key :
             {SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_7, SDLK_8, SDLK_9, SDLK_0, SDLK_p, SDLK_KP_1}) {
            EXPECT_EQ(Down(key), std::nullopt) << SDL_GetKeyName(key);
        }
        Frames(2);
        EXPECT_TRUE(Shown(c.panel));
        EXPECT_EQ(engine.ActiveSceneName(), c.scene);
        EXPECT_EQ(q().TrueCounter, right);
        EXPECT_EQ(q().WrongCounter, wrong);
        engine.SetTimeScale(1.0f);  // the time scale outlives the scene: the next starts running
    }
}

TEST_F(WindowKeysTest, EscapePausesAndResumesInEveryWayOfPlaying) {
    for (const char* scene : {"EasyAddition", "Hard10Seconds", "EasyMathDuel"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        Run(4.1f);
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(Down(SDLK_ESCAPE), "Pause Button");
            EXPECT_EQ(engine.timeScale(), 0.0f);
            EXPECT_EQ(Down(SDLK_ESCAPE, /*repeat=*/true), std::nullopt);  // held, not again
            // Escape again resumes: it never restarts the game under the panel.
            EXPECT_EQ(Down(SDLK_ESCAPE), "Resume Button");
            EXPECT_EQ(engine.timeScale(), 1.0f);
            EXPECT_FALSE(Shown("Pause Panel"));
            EXPECT_TRUE(Shown("Original Canvas"));
        }
    }
}

TEST_F(WindowKeysTest, EnterPlaysAgainAndEscapeLeavesTheEndPanels) {
    struct Case {
        const char* scene;
        Reach reach;
        const char* panel;
        const char* again;
        const char* menu;
    };
    const Case cases[] = {
        {"EasyAddition", Reach::GameOver, "Game Over Panel", "Play Again Button",
         "Game Over Menu Button"},
        {"HardMathDuel", Reach::DuelResult, "Duel Result Panel", "Duel Play Again Button",
         "Duel Menu Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Load(c.scene);
        PlayTo(c.reach);
        EXPECT_EQ(Down(SDLK_RETURN), c.again);
        EXPECT_FALSE(Shown(c.panel));
        EXPECT_EQ(q().TrueCounter + q().WrongCounter, 0);

        Load(c.scene);
        PlayTo(c.reach);
        EXPECT_EQ(Down(SDLK_ESCAPE), c.menu);
        Frames(1);
        EXPECT_EQ(engine.ActiveSceneName(), "MainMenu");
    }
}

// Keys find buttons by what they are for: a button renamed after its screen was built
// keeps its key.
TEST_F(WindowKeysTest, RenamedButtonsKeepTheirKeys) {
    struct Case {
        const char* scene;
        Reach reach;
        SDL_Keycode key;
        const char* button;  // the name it was built with
    };
    const Case cases[] = {
        {"EasyAddition", Reach::Playing, SDLK_3, "Guess 3"},
        {"EasyAddition", Reach::Playing, SDLK_p, "Pass Button"},
        {"EasyAddition", Reach::Playing, SDLK_ESCAPE, "Pause Button"},
        {"EasyAddition", Reach::Paused, SDLK_ESCAPE, "Resume Button"},
        {"EasyAddition", Reach::GameOver, SDLK_RETURN, "Play Again Button"},
        {"EasyAddition", Reach::GameOver, SDLK_ESCAPE, "Game Over Menu Button"},
        {"EasyMathDuel", Reach::Playing, SDLK_2, "Guess 1-2"},
        {"EasyMathDuel", Reach::Playing, SDLK_9, "Guess 2-3"},
        {"MediumMathDuel", Reach::DuelResult, SDLK_RETURN, "Duel Play Again Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + ": " + c.button);
        Load(c.scene);
        PlayTo(c.reach);
        engine.ForEachObject([](platform::GameObject& object) {
            if (object.GetComponent<platform::Button>() != nullptr) {
                object.name = "Renamed " + object.name;
            }
        });
        EXPECT_EQ(Down(c.key), "Renamed " + std::string(c.button));
        engine.SetTimeScale(1.0f);
    }
}

TEST_F(WindowKeysTest, AHeldKeyRepeatsTheRingsMovesButNeverAPress) {
    Load("EasyAddition");
    Run(1.1f);
    EXPECT_EQ(Down(SDLK_TAB), std::nullopt);
    EXPECT_EQ(Ring(), "Pause Button");
    EXPECT_EQ(Down(SDLK_TAB, /*repeat=*/true), std::nullopt);
    EXPECT_EQ(Down(SDLK_TAB, /*repeat=*/true), std::nullopt);
    EXPECT_EQ(Ring(), "Guess 2");
    // Held Shift+Tab and arrows walk on as well, each its own way.
    const struct {
        SDL_Keycode key;
        Uint16 modifiers;
        const char* ring;
    } held[] = {
        {SDLK_TAB, KMOD_LSHIFT, "Guess 1"}, {SDLK_RIGHT, KMOD_NONE, "Guess 2"},
        {SDLK_DOWN, KMOD_NONE, "Guess 4"},  {SDLK_LEFT, KMOD_NONE, "Guess 3"},
        {SDLK_UP, KMOD_NONE, "Guess 1"},
    };
    for (const auto& h : held) {
        SCOPED_TRACE(SDL_GetKeyName(h.key));
        EXPECT_EQ(Down(h.key, /*repeat=*/true, h.modifiers), std::nullopt);
        EXPECT_EQ(Ring(), h.ring);
    }
    for (SDL_Keycode key : {SDLK_RETURN, SDLK_SPACE, SDLK_1, SDLK_p, SDLK_ESCAPE}) {
        EXPECT_EQ(Down(key, /*repeat=*/true), std::nullopt) << SDL_GetKeyName(key);
    }
    EXPECT_EQ(q().TrueCounter + q().WrongCounter, 0);
    EXPECT_EQ(engine.timeScale(), 1.0f);
    EXPECT_EQ(Down(SDLK_RETURN), "Guess 1");
    EXPECT_EQ(q().TrueCounter + q().WrongCounter, 1);
}

TEST(KeyMapTest, F11SwitchesFullScreenOnceWhileHeld) {
    const struct {
        Uint32 type;
        SDL_Keycode key;
        bool repeat;
        bool toggles;
    } cases[] = {
        {SDL_KEYDOWN, SDLK_F11, false, true},
        {SDL_KEYDOWN, SDLK_F11, true, false},
        {SDL_KEYUP, SDLK_F11, false, false},
        {SDL_KEYDOWN, SDLK_TAB, false, false},
    };
    for (const auto& c : cases) {
        SDL_KeyboardEvent event{};
        event.type = c.type;
        event.repeat = c.repeat ? 1 : 0;
        event.keysym.sym = c.key;
        EXPECT_EQ(TogglesFullscreen(event), c.toggles)
            << SDL_GetKeyName(c.key) << (c.repeat ? " held" : "");
    }
}

TEST_F(WindowKeysTest, AnswerKeysPressTheAnswerInPlay) {
    Load("EasyMathDuel");
    Run(4.1f);
    const std::string right2 = RightButton(2);
    const SDL_Keycode second[] = {SDLK_7, SDLK_8, SDLK_9, SDLK_0};
    EXPECT_EQ(Down(second[q().GuessList[0]]), right2);
    EXPECT_EQ(q().trueCounter2, 1);
    // Until the next question the buttons are switched off: the key runs nothing.
    EXPECT_EQ(Down(SDLK_1), std::nullopt);
}

}  // namespace
}  // namespace mathquiz::frontend
