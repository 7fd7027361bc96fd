#pragma once
// Writes to the on-screen things the scene setup wires into the game state. A field the
// setup left empty is skipped, so a screen without, say, a clock label still plays.

#include <string>
#include <utility>

#include "platform/Controls.h"
#include "platform/GameObject.h"

namespace mathquiz {

inline void SetText(platform::Label* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

inline void Show(platform::GameObject* panel, bool shown) {
    if (panel != nullptr) {
        panel->SetActive(shown);
    }
}

// A wired label's text, or the empty text when the setup left it empty.
inline std::string TextOf(const platform::Label* label) {
    return label != nullptr ? label->text() : std::string();
}

// Shown together with every panel that contains it.
inline bool Shown(const platform::GameObject* panel) {
    return panel != nullptr && panel->activeInHierarchy();
}

}  // namespace mathquiz
