#pragma once
// ResumePop: the pause panel. Pauses by stopping game time, resumes, leaves for the
// main menu, and restarts the game from its start animation; the same restart serves
// the duel result panel's play-again, and takes the duel result down.
//
// Game state: the restart resets the new game's list (NewGame.h) with a full
// ten-second clock, and in single-player scenes also clears Answers and
// PassButtonLimit. Hides duelGameOverPanel, mathDuelWinnerAnim or OriginalCanvas,
// shows AnimationCanvas.
//
// A player who leaves the window during a game finds it paused on return, as if the
// pause button had been pressed: only while that button could be pressed.

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace mathquiz {

class TestingQuestions;

class ResumePop : public platform::Component {
  public:
    platform::GameObject* ResumeBackground = nullptr;        // the pause panel
    platform::GameObject* PauseButton = nullptr;             // the button that opens it
    mathquiz::TestingQuestions* testingQuestions = nullptr;  // taken at creation

    void Awake() override;
    void OnFocusLost() override;

    // Pause: game time stands still, the pause panel shows.
    void ResumeMenu();
    // Resume: game time runs again, the pause panel goes.
    void ResumeGame();
    // Restart from the start animation (pause panel and duel result panel).
    void playAgainButton();
    // Leave for the main menu, with game time running again.
    void LoadMainScene();
};

}  // namespace mathquiz
