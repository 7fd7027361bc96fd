/*
 * Runs the games of a play scene and holds the state that its sibling components share. Awake()
 * finds the siblings, then Start() begins AnimationTime(), which shows the play area and asks the
 * first question. A press reaches PressGuess(), or PressGuess2() for a duel's second player, which
 * has the answer judged and refreshes the score; wait() later brings the next question or the
 * game-over panel. Update() runs the scene's clock down and ends the game when it runs out.
 * WantsFrames() and QuietFor() describe that clock from outside, so their bands must change
 * together with it.
 */
#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

#include <algorithm>
#include <cmath>

#include "access/Announcer.h"
#include "answering/GenerateGuessesList.h"
#include "answering/GetAnswersGuesses.h"
#include "answering/RenderingQuestionAnswers.h"
#include "generation/CheckingScenes.h"
#include "menus/SoundSwitches.h"
#include "platform/Engine.h"
#include "quiz/ButtonActivities.h"
#include "quiz/GameOverPOP.h"
#include "quiz/GameRules.h"
#include "quiz/RecordKeeper.h"
#include "quiz/ResumePop.h"
#include "quiz/SceneGroups.h"

namespace mathquiz {
namespace {

// A clock on screen: whole seconds, halves away from zero.
std::string Formatted(float seconds) {
    return std::to_string(std::lround(seconds));
}

}  // namespace

void TestingQuestions::Awake() {
    // The scene tests in this class read this copy, so it has to be set before Start() begins the
    // animation.
    CheckScene = engine().ActiveSceneName();
    GenerateGuessesList = GetComponent<mathquiz::GenerateGuessesList>();
    GetAnswersGuesses = GetComponent<mathquiz::GetAnswersGuesses>();
    GameOverPOP = GetComponent<mathquiz::GameOverPOP>();
    CheckingScenes = GetComponent<mathquiz::CheckingScenes>();
    ButtonActivities = GetComponent<mathquiz::ButtonActivities>();
    ResumePop = GetComponent<mathquiz::ResumePop>();
    // The uses of this one and of Announcer test for null. The siblings above are used without a
    // test, so the object must carry them.
    RecordKeeper = GetComponent<mathquiz::RecordKeeper>();
    Announcer = GetComponent<access::Announcer>();
}

void TestingQuestions::Start() {
    StartCoroutine(AnimationTime());
}

// Also started by ResumePop for a restart, with the clocks already reset.
platform::Continuation TestingQuestions::AnimationTime() {
    if (!IsDuelScene(CheckScene)) {
        co_await platform::WaitForSeconds(kStartSeconds);
        AnimationCanvas->SetActive(false);
        OriginalCanvas->SetActive(true);
        generateQuestions();
        co_return;
    }
    // The duel: a second of stillness, then the countdown and its animation.
    animator->SetEnabled(false);
    co_await platform::WaitForSeconds(kStartSeconds);
    PlayCountdownSound();
    animator->SetEnabled(true);
    // The duel clock is not started here: Update() runs it down through both waits, so changing
    // either wait shifts the clock's reading at the first question.
    co_await platform::WaitForSeconds(kDuelCountdownSeconds);
    OriginalCanvas->SetActive(true);
    generateQuestions();
    // After a restart from the result panel the buttons can still be off, since wait() leaves them
    // off behind that panel.
    if (!ButtonActivities::buttonControl) {
        ButtonActivities->activeButtons();
    }
    // The play area is up for 0.1 second before the animation goes, so the two overlap without a
    // gap.
    co_await platform::WaitForSeconds(0.1f);
    AnimationCanvas->SetActive(false);
}

// The pause between questions, started by a pass as well as after an answer. The caller switches
// the buttons off beforehand, and this switches them on again.
platform::Continuation TestingQuestions::wait() {
    co_await platform::WaitForSeconds(kNextQuestionSeconds);
    if (IsDuelScene(CheckScene)) {
        generateQuestions();
        // Behind the duel's result or its start animation the buttons stay off.
        if (Shown(mathDuelWinnerAnim) || Shown(AnimationCanvas)) {
            co_return;
        }
        ButtonActivities->activeButtons();
        co_return;
    }
    SetText(Answers, "");
    SetText(PassButtonLimit, "");
    // The third wrong answer ends the game here, a second after it was given. TenSecondsClock()
    // holds its own game over back at that count, so the panel is not opened twice.
    if (WrongCounter == kWrongAnswersToLose) {
        GameOverPOP->gameOverPop();
    } else {
        generateQuestions();
    }
    // Runs after a game over too, so the buttons are not left off for the game that follows.
    ButtonActivities->activeButtons();
}

void TestingQuestions::generateQuestions() {
    CheckingScenes->checkingScenes();
    GenerateGuessesList->generateGuessesList();
    // The question is sized for its answered forms too, so answering it moves nothing.
    if (const auto* rendering = GetComponent<RenderingQuestionAnswers>()) {
        rendering->SizeForAnswers();
    }
    if (RecordKeeper != nullptr) {
        RecordKeeper->QuestionAsked();
    }
}

void TestingQuestions::Update(float dt) {
    if (IsTenSecondsScene(CheckScene)) {
        TenSecondsClock(dt);
    } else if (IsDuelScene(CheckScene)) {
        DuelClock(dt);
    }
}

// True while the next Update() would move a clock or end the game. The plain quiz has no clock and
// gives false.
bool TestingQuestions::WantsFrames() const {
    // The same bands as the clocks below: outside them a clock stands still.
    if (IsTenSecondsScene(CheckScene)) {
        const float t = TimeLeft;
        // A clock at exactly 0.4 meets neither half, so a finished game asks for no more frames.
        // Below 0.4 with three wrong answers the clock waits as well, because wait() ends that
        // game.
        return (t > kClockRunOut && t <= kTenSecondsClockStart) ||
               (t < kClockRunOut && WrongCounter != kWrongAnswersToLose);
    }
    if (IsDuelScene(CheckScene)) {
        // The first duel clock speaks for both: they are reset to the same value and lose the same
        // dt.
        const float d = duelTimeLeft;
        return d != kClockRunOut && d <= kDuelClockStart;
    }
    return false;
}

namespace {

// A clock that stood exactly on its end would stand still there for good, so the
// last stretch before it is left to frames of their usual length.
constexpr float kShortOfTheEnd = 0.05f;

// How far a running clock at `t` may go down before the figure it shows changes, or it
// leaves its band: the band of the start's first figure runs down to `bandEnd`, then
// the rounded figure shows until the clock passes below its end at `end`.
float ClockQuietFor(float t, float bandEnd, float end) {
    if (t >= bandEnd) {
        // At 11.7 with a band end of 10.5 this gives 1.2 seconds during which the label keeps
        // reading "10".
        return t - bandEnd;
    }
    // lround shows k from k - 0.5 on (halves away from zero) up to k + 0.5.
    const float figureFrom = static_cast<float>(std::lround(t)) - 0.5f;
    // At 9.8 the figure is 10 and holds down to 9.5, which gives 0.3. At 0.48 the figure 0 would
    // hold for longer, but the end is nearer: 0.48 - 0.4 - 0.05 = 0.03. Closer still the
    // difference turns negative and is raised to 0, meaning frames of the usual length.
    return std::max(0.0f, std::min(t - figureFrom, t - end - kShortOfTheEnd));
}

}  // namespace

float TestingQuestions::QuietFor() const {
    // The 0 here means that no clock is running, while further down it means that a change is due
    // at once; WantsFrames() tells the two apart.
    if (!WantsFrames()) {
        return 0.0f;
    }
    if (IsTenSecondsScene(CheckScene)) {
        return ClockQuietFor(TimeLeft, kTenSecondsFirstBandEnd, kClockRunOut);
    }
    if (IsDuelScene(CheckScene)) {
        // The clock whose figure changes first decides.
        return std::min(ClockQuietFor(duelTimeLeft, kDuelFirstBandEnd, kClockRunOut),
                        ClockQuietFor(duelTimeLeft2, kDuelFirstBandEnd, kClockRunOut));
    }
    return 0.0f;
}

void TestingQuestions::TenSecondsClock(float dt) {
    // The bands are chosen by the value at the start of the frame, so a frame that crosses 10.5
    // still shows "10" and the next one starts rounding.
    const float t = TimeLeft;
    if (t >= kTenSecondsFirstBandEnd && t <= kTenSecondsClockStart) {
        TimeLeft = t - dt;
        SetText(TimeLeftText, "10");
    } else if (t > kClockRunOut && t < kTenSecondsFirstBandEnd) {
        TimeLeft = t - dt;
        SetText(TimeLeftText, Formatted(TimeLeft));
    }
    // Out of time; after the third wrong answer the next-question continuation ends
    // the game instead. The clock then stands still where it runs out.
    if (TimeLeft < kClockRunOut && WrongCounter != kWrongAnswersToLose) {
        TimeLeft -= dt;
        GameOverPOP->gameOverPop();
        // Tested again after the call, so a clock that gameOverPop() has set to 0.4 or more is
        // kept. Otherwise it is put on exactly 0.4, which matches none of the conditions above,
        // and the panel is not opened again in the next frame.
        if (TimeLeft < kClockRunOut) {
            TimeLeft = kClockRunOut;
        }
    }
}

void TestingQuestions::DuelClock(float dt) {
    // The first clock chooses the branch for both. As the branches exclude each other, the frame
    // that crosses 0.4 still writes the figures, and the duel ends in the frame after it.
    const float d = duelTimeLeft;
    if (d >= kDuelFirstBandEnd && d <= kDuelClockStart) {
        // The first band shows "60" and holds both scores at 0.
        duelTimeLeft -= dt;
        duelTimeLeft2 -= dt;
        SetText(duelTimeleftText, "60");
        SetText(duelTimeleftText2, "60");
        SetText(TrueCounting, "0");
        SetText(trueCounting2, "0");
    } else if (d > kClockRunOut && d < kDuelFirstBandEnd) {
        duelTimeLeft -= dt;
        duelTimeLeft2 -= dt;
        SetText(duelTimeleftText, Formatted(duelTimeLeft));
        SetText(duelTimeleftText2, Formatted(duelTimeLeft2));
    } else if (d < kClockRunOut) {
        duelTimeLeft -= dt;
        duelTimeLeft2 -= dt;
        GameOverPOP->GameOverDuel();
        // Raised to exactly 0.4, where no branch matches, so GameOverDuel() is not called again
        // every frame.
        duelTimeLeft = std::max(duelTimeLeft, kClockRunOut);
        duelTimeLeft2 = std::max(duelTimeLeft2, kClockRunOut);
    }
}

void TestingQuestions::PlaySound(SoundSource* source) {
    // The setting is read at each sound, so a change of the switch counts from the next one. A
    // source that is not wired stays silent.
    if (source != nullptr && IsSoundOn(engine().Settings())) {
        source->Play();
    }
}

void TestingQuestions::PlayTrueSound() {
    PlaySound(TrueSound);
}
void TestingQuestions::PlayWrongSound() {
    PlaySound(WrongSound);
}
void TestingQuestions::PlayDefeatSound() {
    PlaySound(DefeatSound);
}
void TestingQuestions::PlayVictorySound() {
    PlaySound(victorySound);
}
void TestingQuestions::PlayCountdownSound() {
    PlaySound(countdownSound);
}

void TestingQuestions::PressGuess(int position) {
    // Both texts are taken before the judging, which may change what the labels show; the records
    // need the question as it was asked.
    const std::string question = TextOf(RandomQuestion);
    const std::string chosen = TextOf(Guesses[static_cast<std::size_t>(position)]);
    // Judging comes first: the verdict in TrueOrFalse and the counters read below are its results.
    // The position must be 0 to 3.
    GetAnswersGuesses->getAnswersGuesses(position);
    if (RecordKeeper != nullptr) {
        RecordKeeper->AnswerJudged(question, chosen, TrueOrFalse == 1);
    }
    if (Announcer != nullptr) {
        // The first argument is the player: 0 for the single player, 1 and 2 for the two sides of
        // a duel.
        Announcer->AnswerJudged(IsDuelScene(CheckScene) ? 1 : 0, TrueOrFalse == 1);
    }
    SetText(TrueCounting, std::to_string(TrueCounter));
    if (!IsDuelScene(CheckScene)) {
        SetText(WrongCounting, std::to_string(WrongCounter));
    }
}

void TestingQuestions::PressGuess2(int position) {
    const std::string question = TextOf(randomQuestion2);
    const std::string chosen = TextOf(Guesses2[static_cast<std::size_t>(position)]);
    // TrueOrFalse is shared with the first player, so it is read right after this call, before
    // another press can replace it.
    GetAnswersGuesses->GetAnswersGuesses2(position);
    if (RecordKeeper != nullptr) {
        RecordKeeper->AnswerJudged(question, chosen, TrueOrFalse == 1);
    }
    if (Announcer != nullptr) {
        Announcer->AnswerJudged(2, TrueOrFalse == 1);
    }
    SetText(trueCounting2, std::to_string(trueCounter2));
}

// The buttons' operations take no argument, so each one passes its guess's index, counted from 0:
// the first guess is position 0.
void TestingQuestions::onPressGuess1() {
    PressGuess(0);
}
void TestingQuestions::onPressGuess2() {
    PressGuess(1);
}
void TestingQuestions::onPressGuess3() {
    PressGuess(2);
}
void TestingQuestions::onPressGuess4() {
    PressGuess(3);
}
// The second player's four: the last digit counts the guess, so 2to3 presses position 2.
void TestingQuestions::OnPressGuess2to1() {
    PressGuess2(0);
}
void TestingQuestions::OnPressGuess2to2() {
    PressGuess2(1);
}
void TestingQuestions::OnPressGuess2to3() {
    PressGuess2(2);
}
void TestingQuestions::OnPressGuess2to4() {
    PressGuess2(3);
}

// Differs from PlayAgainButton() by one capital but takes another way: this one is the game-over
// panel's and skips the start animation, the other restarts through it.
void TestingQuestions::playAgainButton() {
    GameOverPOP->playAgainButton();
}

void TestingQuestions::PlayAgainButton() {
    ResumePop->playAgainButton();
}

// Hands each listed field to the visitor under its own name, without changing it. A new field
// stays unknown to visitors until it gets a line here; the sibling components, the sounds and the
// animator are not passed.
void TestingQuestions::VisitFields(GameStateVisitor& v) const {
    v.Panel("GameOverUI", GameOverUI);
    v.Panel("OriginalCanvas", OriginalCanvas);
    v.Panel("AnimationCanvas", AnimationCanvas);
    v.Panel("mathDuelWinnerAnim", mathDuelWinnerAnim);
    v.Panel("duelGameOverPanel", duelGameOverPanel);

    v.LabelRef("PassButtonLimit", PassButtonLimit);
    v.LabelRef("TrueCounting", TrueCounting);
    v.LabelRef("WrongCounting", WrongCounting);
    v.LabelRef("trueCounting2", trueCounting2);
    v.LabelRef("TrueCountingOver", TrueCountingOver);
    v.LabelRef("WrongCountingOver", WrongCountingOver);
    v.LabelRef("RandomQuestion", RandomQuestion);
    v.LabelRef("randomQuestion2", randomQuestion2);
    v.LabelList("Guesses", Guesses);
    v.LabelList("Guesses2", Guesses2);
    v.LabelRef("Answers", Answers);
    v.LabelRef("TimeLeftText", TimeLeftText);
    v.LabelRef("duelTimeleftText", duelTimeleftText);
    v.LabelRef("duelTimeleftText2", duelTimeleftText2);

    v.ButtonRef("Guess1", Guess1);
    v.ButtonRef("Guess2", Guess2);
    v.ButtonRef("Guess3", Guess3);
    v.ButtonRef("Guess4", Guess4);
    v.ButtonRef("PassButton", PassButton);
    v.ButtonRef("guess2to1", guess2to1);
    v.ButtonRef("guess2to2", guess2to2);
    v.ButtonRef("guess2to3", guess2to3);
    v.ButtonRef("guess2to4", guess2to4);

    v.IntList("MaxNumberList", MaxNumberList);
    v.Int("DigitChoices", DigitChoices);
    v.Int("result", result);
    v.IntList("TwoNumInOneList", TwoNumInOneList);
    v.IntList("ThreeNumInOneList", ThreeNumInOneList);
    v.IntList("FourNumInOneList", FourNumInOneList);
    v.Int("temp", temp);
    v.Int("randomIndex", randomIndex);
    v.Int("CheckFunctionNumber", CheckFunctionNumber);
    v.IntList("FunctionNumber", FunctionNumber);
    // ResetForNewGame() puts these four back to 0 but leaves the other question-drawing fields as
    // the last question left them.
    v.Int("AdditionCount", AdditionCount);
    v.Int("SubtractionCount", SubtractionCount);
    v.Int("MultiplicationCount", MultiplicationCount);
    v.Int("DivisionCount", DivisionCount);
    v.Int("FixedVariableFactor", FixedVariableFactor);
    v.IntList("FactorList", FactorList);
    v.Int("FactorCounter", FactorCounter);
    v.Int("PrimeCounter", PrimeCounter);

    v.IntList("randomResultList", randomResultList);
    v.IntList("GuessList", GuessList);
    v.Int("randomResult", randomResult);
    v.IntList("SpecialList", SpecialList);
    v.Int("TrueOrFalse", TrueOrFalse);

    v.Int("TrueCounter", TrueCounter);
    v.Int("trueCounter2", trueCounter2);
    v.Int("WrongCounter", WrongCounter);
    v.Int("PassCounter", PassCounter);
    v.Float("TimeLeft", TimeLeft);
    v.Float("duelTimeLeft", duelTimeLeft);
    v.Float("duelTimeLeft2", duelTimeLeft2);

    v.Text("CheckScene", CheckScene);
}

}  // namespace mathquiz
