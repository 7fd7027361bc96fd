#pragma once
// What the player types reaches the shown text field (platform::TextField), the same from
// every front end: the window's text input events, the browser page's text field and the
// driver's type command. While a field is shown, the keys that also type (digits, letters,
// Space) type and press nothing; Backspace takes a character away and Enter submits.

#include <string_view>

#include "frontend/common/Keyboard.h"
#include "platform/Engine.h"

namespace mathquiz::frontend {

// Each returns false when no field is shown.
bool TypeText(platform::Engine& engine, std::string_view utf8);
bool EraseTyped(platform::Engine& engine);
bool SubmitTyped(platform::Engine& engine);
// The page's field says what it holds now.
bool SetTyped(platform::Engine& engine, std::string_view utf8);

// Whether a key is the field's while one is shown: the keys that type, and Enter.
bool TypingTakes(const platform::Engine& engine, Key key);

}  // namespace mathquiz::frontend
