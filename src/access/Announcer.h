#pragma once
// Announcer: says what the picture of a play screen tells, for a player who cannot see
// it well or cannot read it yet. Each announcement goes out twice: as a text with
// figures for a screen reader's live region (an Announce event, always), and in words to
// be read aloud (a Speak event, while the setting "readAloud" is 1), both in the game's
// language; nothing is said in a language the game does not speak.
//
// It says: the question when it appears; right or wrong with the right answer; the
// passes and lives left; the clock's warning; the game's end with the score and "New
// best!"; the duel's winner or its draw.
//
// Sits on the quiz object. Game state: reads the question label, the operation counters,
// TrueCounter, trueCounter2, WrongCounter, PassCounter, TimeLeft, result, GameOverUI and
// mathDuelWinnerAnim; the answer checker tells it of each judged answer.

#include <functional>
#include <string>

#include "access/SpokenWords.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SettingsStore.h"

namespace mathquiz {
class TestingQuestions;
class ClockWarning;
}  // namespace mathquiz

namespace mathquiz::access {

inline constexpr const char* kReadAloudKey = "readAloud";

// The questions and answers are read aloud.
bool IsReadAloudOn(const platform::SettingsStore& settings);

class Announcer : public platform::Component {
  public:
    mathquiz::ClockWarning* clockWarning = nullptr;  // the clock whose warning is told
    platform::GameObject* newBest = nullptr;         // "New best!" on the game-over panel

    void Awake() override;
    void Update(float dt) override;

    // An answer was judged: whose (1 or 2 in a duel, else 0) and whether it was right.
    void AnswerJudged(int player, bool right);

  private:
    // An announcement in the tongue: with figures for the live region, or in words.
    using Phrase = std::function<std::string(Tongue, bool words)>;
    void Say(const Phrase& phrase);
    void SayGameOver();
    void SayDuelResult();

    mathquiz::TestingQuestions* TestingQuestions = nullptr;
    bool duel_ = false;
    bool tenSeconds_ = false;
    int asked_ = 0;  // questions asked in this game, as last seen
    int passes_ = 0;
    bool warned_ = false;
    bool over_ = false;
    bool duelOver_ = false;
};

}  // namespace mathquiz::access
