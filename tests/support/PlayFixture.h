#pragma once
// A loaded play scene of the real build list, played through its buttons on the
// engine's virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "quiz/ButtonActivities.h"
#include "quiz/TestingQuestions.h"
#include "scenes/SceneList.h"
#include "support/Frames.h"

namespace mathquiz::test {

class PlayFixture : public ::testing::Test {
  protected:
    void SetUp() override { ButtonActivities::buttonControl = false; }

    // Loads the scene with the language and sound switch set first.
    void Load(const std::string& scene, const std::string& language = "English",
              bool soundOn = true) {
        platform::SetLanguage(engine.Settings(), language);
        engine.Settings().SetInt("isSoundOn", soundOn ? 1 : 0);
        ASSERT_TRUE(engine.LoadSceneNow(engine.IndexOfScene(scene))) << scene;
        engine.TakeEvents();
    }

    TestingQuestions& q() const { return *engine.Find("Quiz")->GetComponent<TestingQuestions>(); }

    // A tap at the centre of the shown object of that name; says whether a button ran.
    bool Press(const std::string& name) {
        platform::GameObject* object = engine.Find(name);
        return object != nullptr && engine.Press(object->rect.Centre()).pressed;
    }

    void Frames(int count) { RunFrames(engine, count); }
    void Run(float seconds) { RunFor(engine, seconds); }
    // Runs frames until the object of that name shows; returns how many (or -1 past max).
    int FramesUntilShown(const std::string& name, int max) {
        for (int i = 1; i <= max; ++i) {
            engine.Frame(kFrame);
            if (Shown(name)) {
                return i;
            }
        }
        return -1;
    }

    // Whether a tap on the shown object of that name reaches it, or something lies over it.
    bool Reachable(const std::string& name) const {
        platform::GameObject* object = engine.Find(name);
        return object != nullptr && engine.HitTest(object->rect.Centre()) == object;
    }
    bool Shown(const std::string& name) const { return engine.Find(name) != nullptr; }
    std::string TextOf(const std::string& name) const {
        const platform::GameObject* object = engine.Find(name);
        const auto* label = object != nullptr ? object->GetComponent<platform::Label>() : nullptr;
        return label != nullptr ? label->text() : "<none>";
    }
    bool Interactable(const std::string& name) const {
        const platform::GameObject* object = engine.Find(name);
        return object != nullptr && object->GetComponent<platform::Button>()->interactable();
    }

    // The answer button with the correct choice, and one with a wrong choice. player 0 is
    // the single player; 1 and 2 the duel players.
    std::string Button(int slot, int player) const {
        const std::string n = std::to_string(slot + 1);
        return player == 0 ? "Guess " + n : "Guess " + std::to_string(player) + "-" + n;
    }
    std::string RightButton(int player = 0) const { return Button(q().GuessList[0], player); }
    std::string WrongButton(int player = 0) const { return Button(q().GuessList[1], player); }

    // Empties the answer labels; the next question writes all four again.
    void ClearChoices() {
        for (platform::Label* label : q().Guesses) {
            label->SetText("");
        }
    }
    bool NewChoices() const { return !q().Guesses[0]->text().empty(); }

    // The sound clips and animation triggers since the last call, in order.
    std::vector<std::string> Taken(platform::Event::Kind kind) {
        std::vector<std::string> taken;
        for (const platform::Event& event : engine.TakeEvents()) {
            if (event.kind == kind) {
                taken.push_back(event.value);
            }
        }
        return taken;
    }
    std::vector<std::string> Sounds() { return Taken(platform::Event::Kind::Sound); }
    static int Count(const std::vector<std::string>& list, const std::string& value) {
        return static_cast<int>(std::count(list.begin(), list.end(), value));
    }

    platform::Engine engine{scenes::BuildList()};
};

}  // namespace mathquiz::test
