#pragma once
// What a button is for, in words every way of pressing shares: the keyboard presses
// buttons by role, not by name, so a button keeps its key when it is renamed. The role
// is given where the screen is built; which role a key reaches first is the game's
// choice.

namespace platform {

struct Role {
    enum class Kind {
        None,       // a button like any other: its caption says what it does
        Answer,     // one of the offered answers; `place` tells which
        Pass,       // skips the question
        Pause,      // stops the game and shows the pause panel
        Resume,     // goes on with a paused game
        Restart,    // starts a paused game again from its beginning
        PlayAgain,  // a new game once one has ended
        MainMenu,   // straight out of a game to the main menu
        Back,       // one screen up
        Yes,        // confirms what the screen asks
        No,         // declines what the screen asks
        Quit,       // ends the application
        Digit,      // a key of an on-screen keypad; `place` is its digit and one (1 for 0)
        Erase,      // takes back the last digit typed
        Submit,     // gives what was typed as the answer (a keypad's OK)
        Toggle,     // one option of a choice that it switches on or off
    };

    Kind kind = Kind::None;
    // Whose button it is: 1 or 2 where each player has a copy (the one player of a
    // single-player game is player 1), 0 for a button of no player in particular. In a
    // search, 0 stands for any player.
    int player = 0;
    // Which of a row of buttons of the same kind, from 1 (the answers 1 to 4); 0 where
    // there is one.
    int place = 0;

    friend constexpr bool operator==(const Role&, const Role&) = default;

    // Whether a button of this role is one that a search for `wanted` finds.
    constexpr bool Fits(const Role& wanted) const {
        return kind == wanted.kind && place == wanted.place &&
               (wanted.player == 0 || player == wanted.player);
    }
};

}  // namespace platform
