#pragma once
// The keyboard of every front end, with no front end's terms in it: the window, the
// headless driver and the browser hand it their keys by name, and it presses what the
// player sees.
//
// - Keys find buttons by their role, never by their name, and press one only when it is
//   the topmost shown object that takes presses at its centre, as a tap there would; a
//   button under a panel is safe.
// - 1 to 4 press player one's answers (the one player's alone), 7, 8, 9, 0 player
//   two's, P passes. Where a keypad is shown instead, the digits 0 to 9 type on it,
//   Backspace erases and Enter gives the answer (before the focus ring's button).
// - Escape and Enter press the first role of the game's order for each that is on top
//   (scenes/KeyRoles.h): Escape resumes a paused game, leaves the game-over and duel
//   result panels for the main menu, pauses a game, says no to a question that asks
//   once more, and goes back from a menu that has a way back; Enter plays again on the
//   game-over and duel result panels.
// - Tab and the arrow keys move a focus ring over the buttons the player can press,
//   in reading order (Shift+Tab, Left and Up go the other way; Up and Down move by
//   rows); Enter and Space press the focused one, and hold it down until they are let
//   go (the grown-up's gate opens to a hold). The ring is drawn only once such a key was
//   used, and a pointer press hides it again.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace mathquiz::frontend {

enum class Key {
    Answer1,
    Answer2,
    Answer3,
    Answer4,
    SecondAnswer1,  // 7
    SecondAnswer2,  // 8
    SecondAnswer3,  // 9
    SecondAnswer4,  // 0
    Digit5,         // 5 and 6 only type on a keypad; the other digits answer where
    Digit6,         // answers are offered and type where a keypad is
    Backspace,      // takes back a typed digit
    Pass,           // P
    Escape,
    Enter,
    Space,
    Tab,
    BackTab,  // Shift+Tab
    Up,
    Down,
    Left,
    Right,
};

// The key of a name: the names the driver takes ("0" to "9", "Backspace", "P", "Escape",
// "Enter", "Space", "Tab", "Shift+Tab", "Up", "Down", "Left", "Right") and the browser's
// names of the same keys (KeyboardEvent.key: "p", " ", "ArrowUp", "GoBack", ...).
// Nothing for a key the game does not use.
std::optional<Key> KeyNamed(std::string_view name);

// Whether the key acts again while it is held down (the system's key repeat): the keys
// that move the focus ring do, so a held Tab or arrow walks on; a held key that presses
// (an answer, Enter, Space, Escape, P) presses once.
bool RepeatsWhenHeld(Key key);

// Reading order: rows from the top, each row from the left. Two objects share a row when
// their middles stand less than half the lower one's height apart.
std::vector<std::vector<platform::GameObject*>> ReadingRows(
    std::vector<platform::GameObject*> objects);

class Keyboard {
  public:
    // Handles one key press on the engine's current screen, at once (between frames).
    // Returns the name of the button whose press operation ran, or nothing.
    std::optional<std::string> Press(platform::Engine& engine, Key key);

    // A key let go: a hold that Enter or Space began on the focused button ends.
    void Release(platform::Engine& engine, Key key);

    // A mouse or touch press: the ring goes until the next key that moves it.
    void PointerPressed() { ringShown_ = false; }
    // Another way of moving the focus (a screen reader's, on the page's mirror of the
    // buttons) stands on that button: the ring shows round it.
    void FocusOn(std::string name) {
        focus_ = std::move(name);
        ringShown_ = true;
    }

    // The button the focus ring stands round, when the ring is to be drawn; else null.
    const platform::GameObject* Ring(const platform::Engine& engine) const;

    // The buttons the ring visits, in reading order: every shown button that is the
    // topmost object taking presses at its centre.
    static std::vector<platform::GameObject*> Focusable(const platform::Engine& engine);

  private:
    platform::GameObject* Focused(const platform::Engine& engine) const;
    void Move(const platform::Engine& engine, Key key);

    bool ringShown_ = false;
    std::string focus_;  // the focused button's name; it may be gone from the screen
};

}  // namespace mathquiz::frontend
