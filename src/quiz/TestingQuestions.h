#pragma once
// TestingQuestions: the quiz controller of a play scene and the owner of the whole
// game state. Every other quiz component on the quiz object reads and writes these
// public fields directly, under these names; they keep nothing but references.
//
// Its own operations are the game loop: the start of a game, the next question a
// second after an answer or a pass, the ten-second and duel clocks every frame, the
// game's sounds, the answer buttons' press handlers and the two play-again forwards.
//
// The fields keep their construction defaults until the scene setup wires the
// references; the creation step then takes the scene name and looks up the siblings.
// A member named like its class is typed with the qualified class name
// (mathquiz::CheckingScenes* CheckingScenes): inside this class the bare name means
// the field.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"
#include "platform/Media.h"
#include "quiz/GameRules.h"

namespace mathquiz {

class GenerateGuessesList;
class GetAnswersGuesses;
class GameOverPOP;
class CheckingScenes;
class ButtonActivities;
class ResumePop;
class RecordKeeper;
namespace access {
class Announcer;
}

using platform::Animator;
using platform::Button;
using platform::GameObject;
using platform::Label;
using platform::SoundSource;

// Receives every field of the game state by its name (the headless driver's state).
class GameStateVisitor {
  public:
    virtual ~GameStateVisitor() = default;
    virtual void Int(std::string_view name, int value) = 0;
    virtual void Float(std::string_view name, float value) = 0;
    virtual void Text(std::string_view name, const std::string& value) = 0;
    virtual void IntList(std::string_view name, std::span<const int> values) = 0;
    virtual void LabelRef(std::string_view name, const Label* label) = 0;
    virtual void LabelList(std::string_view name, std::span<Label* const> labels) = 0;
    virtual void ButtonRef(std::string_view name, const Button* button) = 0;
    virtual void Panel(std::string_view name, const GameObject* panel) = 0;
};

class TestingQuestions : public platform::Component {
  public:
    // --- panels -----------------------------------------------------------------
    GameObject* GameOverUI = nullptr;          // the single-player game-over panel
    GameObject* OriginalCanvas = nullptr;      // the play area
    GameObject* AnimationCanvas = nullptr;     // the start-animation panel
    GameObject* mathDuelWinnerAnim = nullptr;  // the duel-result animation
    GameObject* duelGameOverPanel = nullptr;   // the duel result panel

    // --- text labels ------------------------------------------------------------
    Label* PassButtonLimit = nullptr;    // pass-limit message beside the pass button
    Label* TrueCounting = nullptr;       // right answers; duel player 1's score
    Label* WrongCounting = nullptr;      // wrong answers of the single player
    Label* trueCounting2 = nullptr;      // duel player 2's score
    Label* TrueCountingOver = nullptr;   // right answers on the game-over panel
    Label* WrongCountingOver = nullptr;  // wrong answers on the game-over panel
    Label* RandomQuestion = nullptr;     // the question (single player, duel player 1)
    Label* randomQuestion2 = nullptr;    // duel player 2's copy of the question
    std::array<Label*, 4> Guesses{};     // answer-choice labels, button order
    std::array<Label*, 4> Guesses2{};    // duel player 2's answer-choice labels
    Label* Answers = nullptr;            // the correct answer after a wrong answer
    Label* TimeLeftText = nullptr;       // the ten-second clock
    Label* duelTimeleftText = nullptr;   // duel player 1's copy of the duel clock
    Label* duelTimeleftText2 = nullptr;  // duel player 2's copy of the duel clock

    // --- buttons ----------------------------------------------------------------
    Button* Guess1 = nullptr;  // answer buttons of the single player or duel player 1
    Button* Guess2 = nullptr;
    Button* Guess3 = nullptr;
    Button* Guess4 = nullptr;
    Button* PassButton = nullptr;  // single-player scenes only
    Button* guess2to1 = nullptr;   // answer buttons of duel player 2
    Button* guess2to2 = nullptr;
    Button* guess2to3 = nullptr;
    Button* guess2to4 = nullptr;

    // --- sounds and animation ---------------------------------------------------
    SoundSource* TrueSound = nullptr;       // right answer
    SoundSource* WrongSound = nullptr;      // wrong answer
    SoundSource* DefeatSound = nullptr;     // single-player game over
    SoundSource* victorySound = nullptr;    // a duel won
    SoundSource* countdownSound = nullptr;  // the countdown at the start of a duel
    Animator* animator = nullptr;           // the duel's start countdown animation

    // --- the current question ---------------------------------------------------
    std::array<int, 4> MaxNumberList{0, 0, 0, 0};  // operands, index 0 first
    int DigitChoices = 0;                          // layout code, 1 to 6
    int result = 0;                                // correct result
    std::array<int, 2> TwoNumInOneList{0, 1};      // shuffled display orders
    std::array<int, 3> ThreeNumInOneList{0, 1, 2};
    std::array<int, 4> FourNumInOneList{0, 1, 2, 3};
    int temp = 0;                 // work cell of the in-place shuffles: the value being moved
    int randomIndex = 0;          // work cell of the in-place shuffles: the position drawn
    int CheckFunctionNumber = 0;  // operation drawn in mixed scenes; 0 in single-operation ones
    std::array<int, 5> FunctionNumber{1, 2, 3, 4, 5};  // codes the mixed draw picks from
    int AdditionCount = 0;  // questions of each operation asked in this game
    int SubtractionCount = 0;
    int MultiplicationCount = 0;
    int DivisionCount = 0;
    int FixedVariableFactor = 1;       // easy division: 1 lists divisors from 1, else from 2
    std::array<int, 50> FactorList{};  // divisors found for a division question
    int FactorCounter = 0;             // valid entries of FactorList
    int PrimeCounter = 0;              // divisor count of the prime test

    // --- the answer choices -----------------------------------------------------
    std::array<int, 4> randomResultList{0, 0, 0, 0};  // choice values; entry 0 is right
    std::array<int, 4> GuessList{0, 1, 2, 3};         // label slot of each choice
    int randomResult = 0;                             // candidate being drawn
    std::array<int, 17> SpecialList{};                // wide-rule candidates
    int TrueOrFalse = 0;                              // verdict: 1 right, 0 wrong

    // --- score, limits and clocks -----------------------------------------------
    int TrueCounter = 0;                     // right answers; duel player 1's score
    int trueCounter2 = 0;                    // duel player 2's score
    int WrongCounter = 0;                    // wrong answers; the game ends at kWrongAnswersToLose
    int PassCounter = 0;                     // pass presses in this game
    float TimeLeft = kTenSecondsClockStart;  // the ten-second clock
    float duelTimeLeft = kDuelClockStart;    // the duel clock of player 1
    float duelTimeLeft2 = kDuelClockStart;   // the duel clock of player 2

    // Creation step: takes the active scene's name, looks up the sibling components.
    void Awake() override;
    // Scene start: the first game begins with its start animation.
    void Start() override;
    // The ten-second clock and the duel clock.
    void Update(float dt) override;
    // True while a clock runs: a front end keeps drawing frames for it.
    bool WantsFrames() const override;
    // While a clock runs: the game seconds until it shows another figure or reaches the
    // end of its band.
    float QuietFor() const override;

    // --- the game loop ----------------------------------------------------------
    // The start of a game: the start animation (with the countdown in a duel), then the
    // first question. Built, not started.
    platform::Continuation AnimationTime();
    // A second after an answer or a pass: the next question, or the game's end after
    // the third wrong answer. Built, not started.
    platform::Continuation wait();
    // The next question and its four answer choices.
    void generateQuestions();

    // Each plays its sound only when "isSoundOn" reads 1.
    void PlayTrueSound();
    void PlayWrongSound();
    void PlayDefeatSound();
    void PlayVictorySound();
    void PlayCountdownSound();

    // --- the buttons ------------------------------------------------------------
    // The answer buttons of the single player or duel player 1, in position order.
    void onPressGuess1();
    void onPressGuess2();
    void onPressGuess3();
    void onPressGuess4();
    // The answer buttons of duel player 2, in position order.
    void OnPressGuess2to1();
    void OnPressGuess2to2();
    void OnPressGuess2to3();
    void OnPressGuess2to4();
    // The game-over panel's play-again.
    void playAgainButton();
    // The duel result panel's play-again: the restart of the pause panel.
    void PlayAgainButton();

    // Hands every field to the visitor by its name.
    void VisitFields(GameStateVisitor& visitor) const;

    const std::string& sceneName() const { return CheckScene; }

  private:
    void PressGuess(int position);
    void PressGuess2(int position);
    void PlaySound(SoundSource* source);
    void TenSecondsClock(float dt);
    void DuelClock(float dt);

    std::string CheckScene;  // the active scene's name, taken once at creation
    mathquiz::GenerateGuessesList* GenerateGuessesList = nullptr;
    mathquiz::GetAnswersGuesses* GetAnswersGuesses = nullptr;
    mathquiz::GameOverPOP* GameOverPOP = nullptr;
    mathquiz::CheckingScenes* CheckingScenes = nullptr;
    mathquiz::ButtonActivities* ButtonActivities = nullptr;
    mathquiz::ResumePop* ResumePop = nullptr;
    mathquiz::RecordKeeper* RecordKeeper = nullptr;  // the records of the games played here
    access::Announcer* Announcer = nullptr;          // tells the judged answers aloud
};

}  // namespace mathquiz
