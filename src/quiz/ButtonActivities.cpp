/*
 * Switches a scene's answer buttons by storing them in the game state and then setting each one's
 * interactable flag. The scene name taken in Awake picks the layout, and a switch-off always looks
 * the buttons up first, because SwitchAll acts only on stored pointers.
 */
#include "quiz/ButtonActivities.h"

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {
namespace {

// The button on the shown object of that name, or nullptr.
platform::Button* FindButton(const platform::Engine& engine, const char* name) {
    platform::GameObject* object = engine.Find(name);
    return object != nullptr ? object->GetComponent<platform::Button>() : nullptr;
}

void Switch(platform::Button* button, bool on) {
    // FindButton gives nullptr for an object that is not found or has no button; skipping it lets
    // the rest of the group still switch.
    if (button != nullptr) {
        button->SetInteractable(on);
    }
}

}  // namespace

void ButtonActivities::Awake() {
    // The other methods use this pointer without a test, so Awake must run before any switch, on
    // an object that also carries the game state.
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    CheckingScenes = engine().ActiveSceneName();
}

void ButtonActivities::FindDuelButtons() {
    mathquiz::TestingQuestions& q = *TestingQuestions;
    // In a duel the four plain fields hold player 1's buttons; in other scenes the same fields
    // hold the only answer buttons.
    q.Guess1 = FindButton(engine(), "Guess 1-1");
    q.Guess2 = FindButton(engine(), "Guess 1-2");
    q.Guess3 = FindButton(engine(), "Guess 1-3");
    q.Guess4 = FindButton(engine(), "Guess 1-4");
    q.guess2to1 = FindButton(engine(), "Guess 2-1");
    q.guess2to2 = FindButton(engine(), "Guess 2-2");
    q.guess2to3 = FindButton(engine(), "Guess 2-3");
    q.guess2to4 = FindButton(engine(), "Guess 2-4");
}

void ButtonActivities::SwitchAll(bool on) {
    mathquiz::TestingQuestions& q = *TestingQuestions;
    for (platform::Button* button : {q.Guess1, q.Guess2, q.Guess3, q.Guess4}) {
        Switch(button, on);
    }
    if (IsDuelScene(CheckingScenes)) {
        for (platform::Button* button : {q.guess2to1, q.guess2to2, q.guess2to3, q.guess2to4}) {
            Switch(button, on);
        }
    } else {
        // Only scenes outside the duels store and switch a pass button.
        Switch(q.PassButton, on);
    }
}

void ButtonActivities::disableButtons() {
    if (IsDuelScene(CheckingScenes)) {
        buttonControl = false;
        FindDuelButtons();
    } else {
        mathquiz::TestingQuestions& q = *TestingQuestions;
        q.Guess1 = FindButton(engine(), "Guess 1");
        q.Guess2 = FindButton(engine(), "Guess 2");
        q.Guess3 = FindButton(engine(), "Guess 3");
        q.Guess4 = FindButton(engine(), "Guess 4");
        q.PassButton = FindButton(engine(), "Pass Button");
    }
    SwitchAll(false);
}

void ButtonActivities::activeButtons() {
    if (IsDuelScene(CheckingScenes)) {
        buttonControl = true;
        FindDuelButtons();
    }
    // A single-player switch-on follows a switch-off that stored the buttons.
    SwitchAll(true);
}

}  // namespace mathquiz
