#pragma once
// PracticeRound: one practice round on the practice screen, from its "Get ready!" to its
// end panel, by the set the practice book names (PracticeBook.h).
//
// - A second after the screen (or Play Again) starts, the first question comes; each
//   is answered by one of four choices or typed on the keypad (the entry shows what was
//   typed, Erase takes the last digit, OK with nothing typed does nothing, and the entry
//   takes no more digits than the set's largest answer has, and one).
// - A right answer shows the answered question with its check; a wrong one its cross and
//   the correct answer. The next question comes a second after a right answer and two
//   after a wrong one, so the correct answer can be read.
// - With a time per question the clock runs from the question's start, and a question
//   whose time runs out counts wrong ("Time's up" in the review). Without one no clock is
//   shown and nothing is ever lost to time.
// - Three passes a round, as on the quiz screens; a pass counts as a question asked.
// - A round of 10, 20 or 30 questions ends after its last one; one "until three wrong
//   answers" a second after the third. A round of given questions ("Practise these")
//   asks exactly those, in order, and ends after the last.
// - The end panel: right and wrong answers, the best of the set and "New best!" with
//   confetti, the review of the mistakes, Play Again, Main Menu and "Practise these",
//   which plays the questions missed mixed among up to three answered right (shown only
//   when there was a mistake).
// - Games played to their end are kept in the records under the set's record name.
//
// Touches: the practice book, the records, the "isSoundOn" and "language" settings, and
// the labels, buttons and panels the scene setup wires.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Continuation.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"
#include "platform/Media.h"
#include "platform/ParticleEffect.h"
#include "practice/PracticeBook.h"

namespace mathquiz {

class PracticeRound : public platform::Component {
  public:
    static constexpr int kPasses = 3;
    static constexpr int kLives = 3;         // wrong answers that end a round without a count
    static constexpr int kMostTogether = 3;  // right answers mixed among the missed ones
    static constexpr float kStartSeconds = 1.0f;
    static constexpr float kAfterRight = 1.0f;
    static constexpr float kAfterWrong = 2.0f;

    // --- wired by the scene setup ---
    platform::GameObject* readyPanel = nullptr;  // "Get ready!", for the first second
    platform::GameObject* playArea = nullptr;
    platform::Label* question = nullptr;       // "7 x ? = 56", then answered with its mark
    platform::Label* correctAnswer = nullptr;  // after a mistake
    platform::Label* rightCount = nullptr;
    platform::Label* wrongCount = nullptr;
    platform::Label* progress = nullptr;        // "3 / 20", or the lives' caption
    platform::GameObject* clockArea = nullptr;  // hidden without a time per question
    platform::Label* clock = nullptr;
    platform::GameObject* choicesArea = nullptr;
    std::array<platform::Button*, 4> choiceButtons{};
    std::array<platform::Label*, 4> choiceLabels{};
    platform::GameObject* keypad = nullptr;
    platform::Label* entry = nullptr;     // what was typed
    std::vector<platform::Button*> keys;  // the keypad's digits, Erase and OK
    platform::Button* passButton = nullptr;
    platform::GameObject* livesRow = nullptr;  // shown in a round until three wrong answers
    std::array<platform::Image*, kLives> lives{};
    std::array<platform::Image*, kPasses> passes{};
    platform::Color livesInk{255, 255, 255, 255};
    platform::Color passesInk{255, 255, 255, 255};
    platform::Color usedInk{255, 255, 255, 255};
    platform::GameObject* pausePanel = nullptr;
    platform::Button* pauseButton = nullptr;
    platform::GameObject* overPanel = nullptr;
    platform::Label* finalRight = nullptr;
    platform::Label* finalWrong = nullptr;
    platform::Label* bestScore = nullptr;
    platform::GameObject* newBest = nullptr;
    platform::ParticleEffect* confetti = nullptr;
    std::array<platform::Label*, 3> review{};
    platform::GameObject* practiseThese = nullptr;  // the button, shown after a mistake
    platform::SoundSource* rightSound = nullptr;
    platform::SoundSource* wrongSound = nullptr;
    platform::SoundSource* defeatSound = nullptr;
    platform::SoundSource* victorySound = nullptr;
    platform::SoundSource* tick = nullptr;

    void Start() override;
    void Update(float dt) override;
    bool WantsFrames() const override;
    void OnFocusLost() override;

    // --- the buttons ---
    void Choose(int place);  // 0 to 3
    void Digit(int digit);
    void Erase();
    void Submit();  // OK
    void Pass();
    void PauseRound();
    void ResumeRound();
    void PlayAgain();
    void PractiseThese();
    void MainMenu();

    // --- what the driver reports ---
    const PracticeSet& set() const { return plan_.set; }
    const PracticeQuestion& current() const { return current_; }
    bool asking() const { return asking_; }
    // The four choices while choices are offered.
    std::optional<std::array<int, 4>> choices() const;
    // The typed entry while the keypad is offered.
    std::optional<std::string> typed() const;
    // The seconds left of the question's time, when the set has one.
    std::optional<float> clockLeft() const;
    int right() const { return right_; }
    int wrong() const { return wrong_; }
    int asked() const { return asked_; }
    bool over() const { return over_; }
    // The questions "Practise these" would ask, in its order.
    std::vector<PracticeQuestion> PractiseTheseQuestions() const;

  private:
    struct Mistake {
        PracticeQuestion question;
        std::string given;  // empty when the time ran out
    };

    void Begin();
    platform::Continuation StartAfterReady();
    void NextQuestion();
    void Judge(std::optional<int> given);
    platform::Continuation AfterAnswer(float seconds);
    bool Finished() const;
    void End();
    void SetAnswering(bool on);
    void ShowCounts();
    void Play(platform::SoundSource* source);
    std::optional<std::string> Say(const std::string& turkish, const std::string& english) const;

    PracticePlan plan_;
    PracticeQuestion current_;
    std::array<int, 4> choices_{};
    std::string entry_;
    int entryDigits_ = 2;
    float clockLeft_ = 0.0f;
    int lastTick_ = -1;
    bool asking_ = false;
    bool over_ = false;
    int right_ = 0;
    int wrong_ = 0;
    int asked_ = 0;
    int passesLeft_ = kPasses;
    std::vector<Mistake> mistakes_;
    std::vector<PracticeQuestion> answeredRight_;
    double seconds_ = 0.0;  // game time of the round, for the records
};

}  // namespace mathquiz
