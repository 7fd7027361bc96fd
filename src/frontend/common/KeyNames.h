#pragma once
// The keyboard of every front end: which on-screen button a key presses, the key given
// by the browser's name for it ("1", "p", "Escape"; KeyboardEvent.key). Keys press
// buttons by name, at the button's centre and through the engine's hit testing, so a
// key does nothing that a tap on the same place would not do.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"

namespace mathquiz::frontend {

enum class ScreenKind { Menu, Play };

// The names of the buttons a key may press, in the order to try them; the first one
// that is shown gets the press. Empty for a key that presses nothing. The main row and
// the keypad give the same names for their digits.
std::vector<std::string> ButtonsForKeyName(std::string_view key, ScreenKind screen);

// The kind of the active screen: a play screen holds a quiz controller.
ScreenKind ActiveScreenKind(const platform::Engine& engine);

// Queues a press at the centre of the first shown object of those names, as a tap
// there would; false when none of them is shown.
bool PressFirstShown(platform::Engine& engine, const std::vector<std::string>& names);

}  // namespace mathquiz::frontend
