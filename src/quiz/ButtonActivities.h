#pragma once
// ButtonActivities: switches the answer buttons of a play scene, and the pass button
// of the single-player scenes, off and on as a group. In a duel it looks all eight
// buttons up by name before every switch and keeps the process-wide buttonControl;
// in the other scenes it looks them up before every switch-off.
//
// Game state: writes Guess1 to Guess4, PassButton and guess2to1 to guess2to4.

#include <string>

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;

class ButtonActivities : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // taken at creation
    std::string CheckingScenes;                              // the scene's name, taken at creation

    // Whether the last switch in any duel scene left the duel buttons on. Lives for the
    // whole run, across scene loads; untouched by the single-player scenes.
    static inline bool buttonControl = false;

    void Awake() override;

    // Switches every button of the scene's layout off.
    void disableButtons();
    // Switches every button of the scene's layout on.
    void activeButtons();

  private:
    // Looks the eight duel buttons up by their object names and stores them.
    void FindDuelButtons();
    // Switches the stored buttons of the scene's layout.
    void SwitchAll(bool on);
};

}  // namespace mathquiz
