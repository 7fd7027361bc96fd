#pragma once
// RecordKeeper: the records of the games played on this screen. While a game runs it
// counts its answers and the game time it lasts, and notes each wrong answer of the
// single player for the review; when the game ends it adds the game to the records kept
// on the device and fills the game-over panel: the screen's best score, "New best!" with
// a burst of confetti when this game beat it (and, once the defeat sound has played, a
// short cheer, while the panel still shows and sound is on), and the review of the mistakes (for a
// ten-second game that ran out of time, the last question with "Time's up").
//
// A game starts when the start animation shows (the scene's start and every restart)
// and when the game-over panel goes away (play again); a game that is left or restarted
// before its end is not counted.
//
// Game state: reads AnimationCanvas, OriginalCanvas, GameOverUI, RandomQuestion,
// result, TrueCounter, trueCounter2, WrongCounter and PassCounter.

#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"
#include "platform/Media.h"
#include "platform/ParticleEffect.h"

namespace mathquiz {

class TestingQuestions;

class RecordKeeper : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // taken at creation
    platform::Label* bestScore = nullptr;                    // the screen's best on the panel
    platform::GameObject* newBest = nullptr;                 // "New best!", shown when beaten
    platform::ParticleEffect* confetti = nullptr;            // thrown with "New best!"
    platform::SoundSource* cheer = nullptr;                  // the new best's cheer
    std::array<platform::Label*, 3> review{};                // the review, a line a mistake

    void Awake() override;
    // Game time of the game in progress; a new game begins.
    void Update(float dt) override;

    // An answer was judged: the question as it stood, the chosen answer's text, and the
    // verdict.
    void AnswerJudged(const std::string& question, const std::string& chosen, bool right);
    // The game has ended: single player at its game-over panel, a duel at its result.
    void GameEnded();

    // The review's lines in the current language, as the panel shows them.
    std::vector<std::string> ReviewLines() const;

    // Game seconds from the game-over panel to the cheer: the defeat sound's length.
    static constexpr float kCheerAfter = 1.8f;

  private:
    struct Mistake {
        std::string question;  // the question without its " = ?"
        std::string chosen;    // the answer given; empty when the time ran out
        int result = 0;        // the right answer
    };

    void StartOver();
    void FillPanel(int previousBest);
    platform::Continuation Cheer();

    bool ended_ = false;    // the game in progress has been counted
    double seconds_ = 0.0;  // game time since the game's first question
    int rights_ = 0;        // answers judged right in this game (both duel players)
    int wrongs_ = 0;        // answers judged wrong in this game
    std::vector<Mistake> mistakes_;
};

}  // namespace mathquiz
