#pragma once
// Which buttons Escape and Enter reach on a screen: the roles each key tries, in order.
// The keyboard of every front end presses the first shown button of the first role
// here that is on top at its centre, so what lies under a panel is never reached.

#include <array>

#include "platform/Role.h"

namespace mathquiz::scenes {

// Escape acts on what is on top: it resumes a paused game, leaves the game-over and
// duel result panels for the main menu, pauses a game, says no to a question that asks
// once more, and goes back from a menu.
inline constexpr std::array<platform::Role, 5> kEscapeRoles{{
    {.kind = platform::Role::Kind::Resume},
    {.kind = platform::Role::Kind::MainMenu},
    {.kind = platform::Role::Kind::Pause},
    {.kind = platform::Role::Kind::No},
    {.kind = platform::Role::Kind::Back},
}};

// Enter plays again on the game-over and duel result panels; elsewhere it presses the
// button in the focus ring.
inline constexpr std::array<platform::Role, 1> kEnterRoles{{
    {.kind = platform::Role::Kind::PlayAgain},
}};

}  // namespace mathquiz::scenes
