/*
 * A key name and the screen kind give a list of button names, and PressFirstShown queues a press
 * for the first one found. ActiveScreenKind supplies the screen kind.
 */
#include "frontend/common/KeyNames.h"

#include "quiz/TestingQuestions.h"

namespace mathquiz::frontend {

std::vector<std::string> ButtonsForKeyName(std::string_view key, ScreenKind screen) {
    // Tested before the screen check because these keys act on both kinds of screen.
    if (key == "Escape" || key == "GoBack" || key == "BrowserBack") {
        return {screen == ScreenKind::Play ? "Pause Button" : "Back Button"};
    }
    if (screen != ScreenKind::Play) {
        return {};
    }
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
        // The answer slots 1 to 4, player one's in a duel.
        const std::string n(key);
        return {"Guess " + n, "Guess 1-" + n};
    }
    // 7, 8, 9, 0: the second duel player's slots 1 to 4, from the far end of the keyboard.
    if (key == "7" || key == "8" || key == "9") {
        // Counts from '6', so "7" gives slot 1 and "9" gives slot 3; '0' lies below '6' and needs
        // its own case.
        return {"Guess 2-" + std::to_string(key[0] - '6')};
    }
    if (key == "0") {
        return {"Guess 2-4"};
    }
    if (key == "p" || key == "P") {
        return {"Pass Button"};
    }
    return {};
}

ScreenKind ActiveScreenKind(const platform::Engine& engine) {
    return engine.CountComponents<mathquiz::TestingQuestions>() > 0 ? ScreenKind::Play
                                                                    : ScreenKind::Menu;
}

bool PressFirstShown(platform::Engine& engine, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (const platform::GameObject* object = engine.Find(name)) {
            engine.QueuePress(object->rect.Centre());
            // True means a press was queued, not that a button took it.
            return true;
        }
    }
    return false;
}

}  // namespace mathquiz::frontend
