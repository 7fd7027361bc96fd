#include "scenes/PlayScene.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "access/Announcer.h"
#include "menus/ProgressBoard.h"
#include "platform/Controls.h"
#include "platform/Media.h"
#include "quiz/ClockWarning.h"
#include "quiz/DuelScoreBoard.h"
#include "quiz/GameOverPOP.h"
#include "quiz/MarksLeft.h"
#include "quiz/PassButtonLimit.h"
#include "quiz/RecordKeeper.h"
#include "quiz/ResumePop.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"
#include "scenes/QuizComponents.h"
#include "scenes/SceneParts.h"
#include "scenes/animations/PlayAnimations.h"

namespace mathquiz::scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::Role;
using Kind = platform::Role::Kind;

// The faces of the play screens, from the palette of all screens.
constexpr Color kAnswerFace = kYellow;
constexpr Color kAnswerFace2 = kPeach;  // duel player 2
constexpr Color kPassFace = kLavender;
constexpr Color kControlFace = kBlue;
constexpr Color kAgainFace = kMint;
constexpr Color kCorrectInk{150, 40, 40, 255};  // the correct answer after a wrong one
// A switched-off play button keeps its own colour, paler (its face shows through at
// two thirds), instead of turning grey, which reads as a fault.
constexpr Color kSwitchedOffTint{255, 255, 255, 170};
constexpr float kRadius = 28.0f;
// The start panel's call, the same in a duel and alone, and meaning the same in both
// languages.
constexpr const char* kReadyTurkish = "Hazır ol!";
constexpr const char* kReadyEnglish = "Get ready!";

// --- single player ------------------------------------------------------------------
constexpr Rect kPause{40, 60, 150, 150};
constexpr Rect kRightCaption{230, 50, 260, 70};
constexpr Rect kRightCount{230, 120, 260, 110};
constexpr Rect kWrongCaption{510, 50, 260, 70};
constexpr Rect kWrongCount{510, 120, 260, 110};
constexpr Rect kClockCaption{790, 50, 250, 70};
constexpr Rect kClock{790, 120, 250, 110};
constexpr Rect kQuestionCard{60, 290, 960, 360};
constexpr Rect kQuestion{80, 310, 920, 320};
constexpr Rect kCorrectAnswer{60, 680, 960, 110};
constexpr std::array<Rect, 4> kAnswers{{
    {60, 820, 450, 250},
    {570, 820, 450, 250},
    {60, 1130, 450, 250},
    {570, 1130, 450, 250},
}};
constexpr Rect kPassButton{290, 1440, 500, 160};
constexpr Rect kPassMessage{60, 1630, 960, 100};
// The lives left under the wrong answers, the passes left beside the pass button.
constexpr Rect kLives{554, 238, 172, 44};
constexpr Rect kPasses{820, 1498, 172, 44};
constexpr float kMarkSize = 44.0f;
constexpr float kMarkGap = 20.0f;
constexpr float kMarkRing = 8.0f;  // the width of a used mark's ring
constexpr Color kLifeInk{200, 50, 70, 255};
constexpr Color kPassInk{110, 80, 190, 255};
// The clocks' last seconds: a rose ring and a deep red text.
constexpr int kTenSecondsWarningSeconds = 3;
constexpr int kDuelWarningSeconds = 5;
constexpr Color kWarningFace = kRose;
constexpr Color kWarningInk{150, 30, 40, 255};
constexpr float kQuestionSize = 100.0f;
// A long question keeps to one line, shrinking as far as this.
constexpr float kQuestionLeastSize = 46.0f;
constexpr float kAnswerSize = 120.0f;
constexpr float kCountSize = 100.0f;  // the counts and the clock of the top row

// --- duel: player 1's half, the lower one; player 2's half is the same turned -------
constexpr Rect kLowerHalf{0, 960, 1080, 960};
constexpr Rect kDuelPause{480, 900, 120, 120};  // on the line between the halves
constexpr Rect kScoreCaption{40, 990, 300, 50};
constexpr Rect kScore{40, 1040, 300, 100};
constexpr Rect kDuelClockCaption{740, 990, 300, 50};
constexpr Rect kDuelClock{740, 1040, 300, 100};
constexpr Rect kDuelQuestionCard{40, 1160, 1000, 190};
constexpr Rect kDuelQuestion{60, 1170, 960, 170};
constexpr std::array<Rect, 4> kDuelAnswers{{
    {40, 1380, 480, 200},
    {560, 1380, 480, 200},
    {40, 1610, 480, 200},
    {560, 1610, 480, 200},
}};
// Who the half belongs to, between the score and the clock, below the pause button.
constexpr Rect kPlayerName{350, 1030, 380, 80};
constexpr Rect kWinnerText{40, 1210, 1000, 200};
constexpr Rect kWinnerName{40, 1410, 1000, 80};  // whose side won, below "WINNER"
constexpr std::array<Rect, 6> kParticles{{
    {90, 1020, 220, 220},
    {430, 1020, 220, 220},
    {770, 1020, 220, 220},
    {90, 1560, 220, 220},
    {430, 1560, 220, 220},
    {770, 1560, 220, 220},
}};
constexpr Rect kReadyText{40, 1080, 1000, 160};
constexpr Rect kCountdown{340, 1300, 400, 400};
constexpr float kDuelQuestionSize = 64.0f;
constexpr float kDuelQuestionLeastSize = 44.0f;
constexpr float kDuelAnswerSize = 96.0f;

// --- panels over the play area --------------------------------------------------------
constexpr Rect kReady{40, 860, 1000, 200};
constexpr Rect kPanelCard{90, 420, 900, 960};
constexpr Rect kPanelTitle{90, 470, 900, 130};
// The game-over panel: the counts, the screen's best, and the review of the mistakes.
constexpr Rect kOverCard{60, 170, 960, 1540};
constexpr Rect kOverTitle{60, 200, 960, 120};
constexpr Rect kOverRightCaption{120, 330, 400, 64};
constexpr Rect kOverWrongCaption{560, 330, 400, 64};
constexpr Rect kOverRightCount{120, 394, 400, 140};
constexpr Rect kOverWrongCount{560, 394, 400, 140};
constexpr Rect kOverBest{120, 544, 840, 70};
constexpr Rect kNewBest{200, 620, 680, 96};  // a yellow ribbon, the confetti flies from it
constexpr Rect kReviewHeading{120, 730, 840, 64};
constexpr float kReviewFirstY = 800.0f;
constexpr float kReviewLineHeight = 92.0f;  // room for a long line to wrap once
constexpr float kReviewSize = 40.0f;
constexpr std::array<Rect, 2> kOverButtons{{
    {190, 1110, 700, 170},
    {190, 1330, 700, 170},
}};
constexpr Rect kOverMistakes{190, 1520, 700, 150};  // "Practise my mistakes"
constexpr Rect kPauseFirst{190, 680, 700, 170};     // the pause panel has three buttons
// The duel's panels have a copy for each player, laid out here in player 1's half and
// turned for player 2, and hide the whole play area: nothing shows round their cards.
constexpr Rect kHalfCard{90, 1000, 900, 800};
constexpr Rect kHalfTitle{90, 1020, 900, 120};
constexpr Rect kHalfPauseFirst{190, 1160, 700, 170};  // then two more, 220 apart
// The final score of each player, player 1 on the left, with who it belongs to below.
constexpr std::array<Rect, 2> kDuelResultScores{{{140, 1150, 380, 120}, {560, 1150, 380, 120}}};
constexpr std::array<Rect, 2> kDuelResultOwners{{{140, 1270, 380, 60}, {560, 1270, 380, 60}}};
constexpr std::array<Rect, 2> kDuelResultButtons{{
    {190, 1360, 700, 170},
    {190, 1570, 700, 170},
}};
constexpr float kTitleSize = 96.0f;
constexpr float kOutcomeSize = 80.0f;  // the duel result's heading: "1. Oyuncu kazandı!"
constexpr float kButtonTextSize = 72.0f;
constexpr float kCaptionSize = 52.0f;

// The press operations of the answer buttons, in position order.
using PressOperation = void (TestingQuestions::*)();
constexpr std::array<PressOperation, 4> kPlayer1Presses{
    &TestingQuestions::onPressGuess1, &TestingQuestions::onPressGuess2,
    &TestingQuestions::onPressGuess3, &TestingQuestions::onPressGuess4};
constexpr std::array<PressOperation, 4> kPlayer2Presses{
    &TestingQuestions::OnPressGuess2to1, &TestingQuestions::OnPressGuess2to2,
    &TestingQuestions::OnPressGuess2to3, &TestingQuestions::OnPressGuess2to4};

// --- building blocks ------------------------------------------------------------------

// A play button with its role: its face also sets its normal tint.
LabelledButton AddPlayButton(GameObject& parent, const std::string& name, Role role, Rect rect,
                             Color face, float textSize, std::function<void()> onClick) {
    LabelledButton made =
        AddButton(parent, name, rect, face, kRadius, textSize, std::move(onClick));
    made.button.role = role;
    made.button.colors.normalColor = face;
    made.button.colors.disabledColor = kSwitchedOffTint;
    return made;
}

// A play button with its caption in both languages.
LabelledButton AddPlayCaptionButton(GameObject& parent, const std::string& name, Role role,
                                    Rect rect, Color face, std::string turkish, std::string english,
                                    std::function<void()> onClick) {
    LabelledButton made =
        AddCaptionButton(parent, name, rect, face, kRadius, kButtonTextSize, std::move(turkish),
                         std::move(english), std::move(onClick));
    made.button.role = role;
    made.button.colors.normalColor = face;
    made.button.colors.disabledColor = kSwitchedOffTint;
    return made;
}

// Answer i (from 0) of the player.
Role AnswerOf(int player, std::size_t i) {
    return {.kind = Kind::Answer, .player = player, .place = static_cast<int>(i) + 1};
}

Rect Below(Rect rect, float by) {
    return {rect.x, rect.y + by, rect.w, rect.h};
}

// " 2" for player 2: the names of player 2's copies; player 1's copy keeps the plain name.
std::string CopyOf(int player) {
    return player == 2 ? " 2" : "";
}

// A duel player's name, as the halves and the result panel call them.
platform::Label& PlayerName(GameObject& parent, const std::string& name, Rect rect, float size,
                            int player) {
    const std::string n = std::to_string(player);
    return Caption(parent, name, rect, size, n + ". Oyuncu", "Player " + n, true);
}

// An object of that name that covers one player's half, turned for player 2.
GameObject& Half(GameObject& parent, const std::string& name, int player) {
    GameObject& half = parent.CreateChild(name);
    half.rect = ForPlayer(player, kLowerHalf);
    half.turned = player == 2;
    return half;
}

platform::SoundSource& Sound(GameObject& parent, std::string name, std::string clip) {
    GameObject& object = parent.CreateChild(std::move(name));
    auto& sound = object.AddComponent<platform::SoundSource>();
    sound.clip = std::move(clip);
    return sound;
}

// --- the screens ---------------------------------------------------------------------

// The game's sounds; returns the tick of a clock's last seconds.
platform::SoundSource& AddSounds(platform::Engine& engine, TestingQuestions& q) {
    GameObject& sounds = engine.CreateObject("Sounds");
    q.TrueSound = &Sound(sounds, "True Sound", "right");
    q.WrongSound = &Sound(sounds, "Wrong Sound", "wrong");
    q.DefeatSound = &Sound(sounds, "Defeat Sound", "defeat");
    q.victorySound = &Sound(sounds, "Victory Sound", "victory");
    q.countdownSound = &Sound(sounds, "Countdown Sound", "countdown");
    if (auto* records = q.GetComponent<RecordKeeper>()) {
        records->cheer = &Sound(sounds, "New Best Sound", "newbest");
    }
    return Sound(sounds, "Tick Sound", "tick");
}

// A clock whose last seconds warn: a rose ring behind its text (drawn first, so made
// first), its text pulsing in the warning colour, and a tick a second.
platform::Label& WarningClock(GameObject& parent, const std::string& name, Rect rect, float size,
                              TestingQuestions& q, bool duel, platform::SoundSource* tick) {
    GameObject& ring = Card(parent, name + " Warning", rect, kWarningFace, kRadius);
    ring.SetActive(false);
    platform::Label& clock = Text(parent, name, rect, size, true);
    auto& warning = clock.gameObject().AddComponent<ClockWarning>();
    warning.TestingQuestions = &q;
    warning.clock = &clock;
    warning.ring = &ring;
    warning.tick = tick;
    warning.duelClock = duel;
    warning.lastSeconds = duel ? kDuelWarningSeconds : kTenSecondsWarningSeconds;
    warning.normalInk = kInk;
    warning.warningInk = kWarningInk;
    // The first clock made (the one player's, or duel player 1's) is the one told aloud.
    if (auto* announcer = q.GetComponent<access::Announcer>();
        announcer != nullptr && announcer->clockWarning == nullptr) {
        announcer->clockWarning = &warning;
    }
    return clock;
}

// Three marks in a row for the lives or the passes left: filled discs, and rings once used.
void MarksRow(GameObject& parent, const std::string& name, Rect row, Color ink,
              MarksLeft::Row& marks) {
    GameObject& object = parent.CreateChild(name);
    object.rect = row;
    marks.full = ink;
    marks.empty = kBackground;
    for (int i = 0; i < MarksLeft::kMarks; ++i) {
        const std::string mark = name + " " + std::to_string(i + 1);
        const Rect disc{row.x + static_cast<float>(i) * (kMarkSize + kMarkGap), row.y, kMarkSize,
                        kMarkSize};
        Card(object, mark, disc, ink, kMarkSize / 2);
        const Rect inside{disc.x + kMarkRing, disc.y + kMarkRing, kMarkSize - 2 * kMarkRing,
                          kMarkSize - 2 * kMarkRing};
        marks.centres[static_cast<std::size_t>(i)] =
            Card(object, mark + " Centre", inside, ink, inside.w / 2)
                .GetComponent<platform::Image>();
    }
}

void SinglePlayerArea(GameObject& area, TestingQuestions& q, bool tenSeconds,
                      platform::SoundSource& tick) {
    auto* resume = q.GetComponent<ResumePop>();
    auto* pass = q.GetComponent<PassButtonLimit>();

    LabelledButton pause =
        AddPlayButton(area, "Pause Button", {.kind = Kind::Pause, .player = 1}, kPause,
                      kControlFace, kButtonTextSize, [resume] { resume->ResumeMenu(); });
    pause.label.SetText("II");
    resume->PauseButton = &pause.button.gameObject();
    Caption(area, "Right Caption", kRightCaption, kCaptionSize, "Doğru", "Right");
    q.TrueCounting = &Text(area, "Right Count", kRightCount, kCountSize, true);
    Caption(area, "Wrong Caption", kWrongCaption, kCaptionSize, "Yanlış", "Wrong");
    q.WrongCounting = &Text(area, "Wrong Count", kWrongCount, kCountSize, true);
    q.TrueCounting->SetText("0");
    q.WrongCounting->SetText("0");
    auto& marks = q.gameObject().AddComponent<MarksLeft>();
    MarksRow(area, "Lives", kLives, kLifeInk, marks.lives);
    if (tenSeconds) {
        Caption(area, "Clock Caption", kClockCaption, kCaptionSize, "Süre", "Time");
        q.TimeLeftText = &WarningClock(area, "Clock", kClock, kCountSize, q, false, &tick);
        q.TimeLeftText->SetText("10");
    }

    Card(area, "Question Card", kQuestionCard, kCard, kRadius);
    q.RandomQuestion = &Text(area, "Question", kQuestion, kQuestionSize, true);
    q.RandomQuestion->minFontSize = kQuestionLeastSize;
    q.Answers = &Text(area, "Correct Answer", kCorrectAnswer, kCaptionSize, true, kCorrectInk);

    std::array<platform::Button*, 4> buttons{};
    for (std::size_t i = 0; i < kAnswers.size(); ++i) {
        LabelledButton made = AddPlayButton(
            area, "Guess " + std::to_string(i + 1), AnswerOf(1, i), kAnswers[i], kAnswerFace,
            kAnswerSize, [qp = &q, press = kPlayer1Presses[i]] { (qp->*press)(); });
        buttons[i] = &made.button;
        q.Guesses[i] = &made.label;
    }
    q.Guess1 = buttons[0];
    q.Guess2 = buttons[1];
    q.Guess3 = buttons[2];
    q.Guess4 = buttons[3];

    q.PassButton =
        &AddPlayCaptionButton(area, "Pass Button", {.kind = Kind::Pass, .player = 1}, kPassButton,
                              kPassFace, "Pas", "Pass", [pass] { pass->passQuestion(); })
             .button;
    MarksRow(area, "Passes", kPasses, kPassInk, marks.passes);
    q.PassButtonLimit = &Text(area, "Pass Message", kPassMessage, kCaptionSize, true);
}

// One player's half of the duel: score, clock, question and four answer buttons.
void DuelHalf(GameObject& half, TestingQuestions& q, int player, platform::SoundSource& tick) {
    const auto at = [player](Rect rect) { return ForPlayer(player, rect); };
    // Built in two steps: g++ 12 at -O3 warns falsely (-Wrestrict) on " " + to_string.
    std::string suffix = " ";
    suffix += std::to_string(player);
    Caption(half, "Score Caption" + suffix, at(kScoreCaption), kCaptionSize * 0.8f, "Puan",
            "Score");
    platform::Label& score = Text(half, "Score" + suffix, at(kScore), kDuelAnswerSize, true);
    score.SetText("0");
    Caption(half, "Clock Caption" + suffix, at(kDuelClockCaption), kCaptionSize * 0.8f, "Süre",
            "Time");
    // Both players see their clock warn; one tick is heard for both.
    platform::Label& clock = WarningClock(half, "Clock" + suffix, at(kDuelClock), kDuelAnswerSize,
                                          q, true, player == 1 ? &tick : nullptr);
    clock.SetText("60");
    PlayerName(half, "Player Name" + suffix, at(kPlayerName), kCaptionSize, player);
    Card(half, "Question Card" + suffix, at(kDuelQuestionCard), kCard, kRadius);
    platform::Label& question =
        Text(half, "Question" + suffix, at(kDuelQuestion), kDuelQuestionSize, true);
    question.minFontSize = kDuelQuestionLeastSize;

    const auto& presses = player == 1 ? kPlayer1Presses : kPlayer2Presses;
    std::array<platform::Button*, 4> buttons{};
    std::array<platform::Label*, 4> labels{};
    for (std::size_t i = 0; i < kDuelAnswers.size(); ++i) {
        LabelledButton made = AddPlayButton(
            half, "Guess " + std::to_string(player) + "-" + std::to_string(i + 1),
            AnswerOf(player, i), at(kDuelAnswers[i]), player == 1 ? kAnswerFace : kAnswerFace2,
            kDuelAnswerSize, [qp = &q, press = presses[i]] { (qp->*press)(); });
        buttons[i] = &made.button;
        labels[i] = &made.label;
    }

    if (player == 1) {
        q.TrueCounting = &score;
        q.duelTimeleftText = &clock;
        q.RandomQuestion = &question;
        q.Guesses = labels;
        q.Guess1 = buttons[0];
        q.Guess2 = buttons[1];
        q.Guess3 = buttons[2];
        q.Guess4 = buttons[3];
    } else {
        q.trueCounting2 = &score;
        q.duelTimeleftText2 = &clock;
        q.randomQuestion2 = &question;
        q.Guesses2 = labels;
        q.guess2to1 = buttons[0];
        q.guess2to2 = buttons[1];
        q.guess2to3 = buttons[2];
        q.guess2to4 = buttons[3];
    }
}

void DuelArea(GameObject& area, TestingQuestions& q, platform::SoundSource& tick) {
    for (int player : {1, 2}) {
        GameObject& half = Half(area, "Player " + std::to_string(player) + " Half", player);
        DuelHalf(half, q, player, tick);
    }
    auto* resume = q.GetComponent<ResumePop>();
    // Between the halves, the pause button is both players'.
    LabelledButton pause =
        AddPlayButton(area, "Pause Button", {.kind = Kind::Pause}, kDuelPause, kControlFace,
                      kButtonTextSize, [resume] { resume->ResumeMenu(); });
    pause.label.SetText("II");
    resume->PauseButton = &pause.button.gameObject();
}

void StartAnimation(platform::Engine& engine, TestingQuestions& q, bool duel) {
    GameObject& panel = Panel(engine, "Animation Canvas", kBackground);
    q.AnimationCanvas = &panel;
    q.animator = &panel.AddComponent<platform::Animator>();
    if (!duel) {
        Caption(panel, "Ready Text", kReady, kTitleSize, kReadyTurkish, kReadyEnglish, true);
        animations::ReadyMoment(*q.animator);
        return;
    }
    for (int player : {1, 2}) {
        GameObject& side = Half(panel, "Ready " + std::to_string(player), player);
        Caption(side, "Ready Text " + std::to_string(player), ForPlayer(player, kReadyText),
                kTitleSize, kReadyTurkish, kReadyEnglish, true);
        Text(side, "Count " + std::to_string(player), ForPlayer(player, kCountdown), 300.0f, true)
            .SetText("3");
    }
    animations::DuelCountdown(*q.animator);
}

void GameOverPanel(platform::Engine& engine, TestingQuestions& q) {
    GameObject& panel = Panel(engine, "Game Over Panel", kOverlay);
    q.GameOverUI = &panel;
    Card(panel, "Game Over Card", kOverCard, kCard, kRadius);
    Caption(panel, "Game Over Title", kOverTitle, kTitleSize, "Oyun Bitti", "Game Over", true);
    Caption(panel, "Final Right Caption", kOverRightCaption, kCaptionSize, "Doğru", "Right");
    Caption(panel, "Final Wrong Caption", kOverWrongCaption, kCaptionSize, "Yanlış", "Wrong");
    q.TrueCountingOver = &Text(panel, "Final Right Count", kOverRightCount, 120.0f, true);
    q.WrongCountingOver = &Text(panel, "Final Wrong Count", kOverWrongCount, 120.0f, true);

    auto* records = q.GetComponent<RecordKeeper>();
    records->bestScore = &Text(panel, "Best Score", kOverBest, kCaptionSize);
    GameObject& ribbon = Card(panel, "New Best", kNewBest, kYellow, kNewBest.h / 2);
    Caption(ribbon, "New Best Text", kNewBest, 72.0f, "Yeni rekor!", "New best!", true);
    records->newBest = &ribbon;
    records->confetti =
        &ribbon.CreateChild("New Best Confetti").AddComponent<platform::ParticleEffect>();
    records->confetti->gameObject().rect = kNewBest;
    Caption(panel, "Review Heading", kReviewHeading, kCaptionSize, "Yanlışların", "Your mistakes",
            true);
    for (std::size_t i = 0; i < records->review.size(); ++i) {
        const Rect line{kReviewHeading.x, kReviewFirstY + static_cast<float>(i) * kReviewLineHeight,
                        kReviewHeading.w, kReviewLineHeight - 4.0f};
        records->review[i] = &Text(panel, "Review " + std::to_string(i + 1), line, kReviewSize);
    }

    auto* resume = q.GetComponent<ResumePop>();
    AddPlayCaptionButton(panel, "Play Again Button", {.kind = Kind::PlayAgain, .player = 1},
                         kOverButtons[0], kAgainFace, "Tekrar Oyna", "Play Again",
                         [qp = &q] { qp->playAgainButton(); });
    AddPlayCaptionButton(panel, "Game Over Menu Button", {.kind = Kind::MainMenu, .player = 1},
                         kOverButtons[1], kControlFace, "Ana Menü", "Main Menu",
                         [resume] { resume->LoadMainScene(); });
    platform::Engine* e = &engine;
    AddPlayCaptionButton(panel, "Practise Mistakes Button", {.kind = Kind::None, .player = 1},
                         kOverMistakes, kControlFace, "Hatalarımı çalış", "Practise my mistakes",
                         [e] { StartMistakesRound(*e); });
    animations::ComesInWhenShown(panel);
    panel.SetActive(false);
}

void DuelResult(platform::Engine& engine, TestingQuestions& q) {
    auto* over = q.GetComponent<GameOverPOP>();
    auto& board = q.gameObject().AddComponent<DuelScoreBoard>();
    board.TestingQuestions = &q;
    GameObject& anim = Panel(engine, "Duel Result Animation", kBackground);
    q.mathDuelWinnerAnim = &anim;
    over->transition = &anim.AddComponent<platform::Animator>();
    for (int player : {1, 2}) {
        GameObject& side = Half(anim, "Result " + std::to_string(player), player);
        animations::ResultGlow(side, player);
        for (std::size_t i = 0; i < kParticles.size(); ++i) {
            GameObject& effect = side.CreateChild("Particles " + std::to_string(player) + "-" +
                                                  std::to_string(i + 1));
            effect.rect = ForPlayer(player, kParticles[i]);
            over->particles[static_cast<std::size_t>(player - 1) * kParticles.size() + i] =
                &effect.AddComponent<platform::ParticleEffect>();
        }
        platform::Label& text = Text(side, "Winner Text " + std::to_string(player),
                                     ForPlayer(player, kWinnerText), 140.0f, true);
        (player == 1 ? over->winnerText1 : over->winnerText2) = &text;
        // Beneath the banner, whose win it is: this player's, the other's, or nobody's.
        board.sideLines[static_cast<std::size_t>(player - 1)] =
            &Text(side, "Winner Name " + std::to_string(player), ForPlayer(player, kWinnerName),
                  kButtonTextSize, true);
    }
    animations::DuelResults(*over->transition);
    anim.SetActive(false);

    GameObject& panel = Panel(engine, "Duel Result Panel", kBackground);
    q.duelGameOverPanel = &panel;
    auto* resume = q.GetComponent<ResumePop>();
    for (int player : {1, 2}) {
        GameObject& half = Half(panel, "Duel Result " + std::to_string(player), player);
        const auto at = [player](Rect rect) { return ForPlayer(player, rect); };
        const std::string copy = CopyOf(player);
        Card(half, "Duel Result Card" + copy, at(kHalfCard), kCard, kRadius);
        // The heading names the winner, or says it is a draw.
        board.outcomeTitles.push_back(
            &Text(half, "Duel Result Title" + copy, at(kHalfTitle), kOutcomeSize, true));
        for (int owner : {1, 2}) {
            const std::string n = std::to_string(owner);
            const auto slot = static_cast<std::size_t>(owner - 1);
            platform::Label& score = Text(half, "Duel Result Score " + n + copy,
                                          at(kDuelResultScores[slot]), kTitleSize, true);
            (owner == 1 ? board.player1Scores : board.player2Scores).push_back(&score);
            PlayerName(half, "Duel Result Owner " + n + copy, at(kDuelResultOwners[slot]),
                       kCaptionSize * 0.8f, owner);
        }
        AddPlayCaptionButton(half, "Duel Play Again Button" + copy,
                             {.kind = Kind::PlayAgain, .player = player}, at(kDuelResultButtons[0]),
                             kAgainFace, "Tekrar Oyna", "Play Again",
                             [qp = &q] { qp->PlayAgainButton(); });
        AddPlayCaptionButton(half, "Duel Menu Button" + copy,
                             {.kind = Kind::MainMenu, .player = player}, at(kDuelResultButtons[1]),
                             kControlFace, "Ana Menü", "Main Menu",
                             [resume] { resume->LoadMainScene(); });
    }
    animations::ComesInWhenShown(panel);
    panel.SetActive(false);
}

// The pause panel's three buttons, one below the other from the first place.
void PauseButtons(GameObject& parent, ResumePop* resume, Rect first, const std::string& copy,
                  int player) {
    const auto at = [player](Rect rect) { return ForPlayer(player, rect); };
    AddPlayCaptionButton(parent, "Resume Button" + copy, {.kind = Kind::Resume, .player = player},
                         at(first), kAgainFace, "Devam Et", "Resume",
                         [resume] { resume->ResumeGame(); });
    AddPlayCaptionButton(parent, "Restart Button" + copy, {.kind = Kind::Restart, .player = player},
                         at(Below(first, 220)), kControlFace, "Yeniden Başlat", "Restart",
                         [resume] { resume->playAgainButton(); });
    AddPlayCaptionButton(parent, "Pause Menu Button" + copy,
                         {.kind = Kind::MainMenu, .player = player}, at(Below(first, 440)),
                         kControlFace, "Ana Menü", "Main Menu",
                         [resume] { resume->LoadMainScene(); });
}

void PausePanel(platform::Engine& engine, TestingQuestions& q, bool duel) {
    auto* resume = q.GetComponent<ResumePop>();
    // Alone, the play area shows dimmed round the card; in a duel the panel hides all of
    // it, the answer buttons too, as the card hides the single player's question.
    GameObject& panel = Panel(engine, "Pause Panel", duel ? kBackground : kOverlay);
    resume->ResumeBackground = &panel;
    if (duel) {
        for (int player : {1, 2}) {
            GameObject& half = Half(panel, "Paused " + std::to_string(player), player);
            const std::string copy = CopyOf(player);
            Card(half, "Pause Card" + copy, ForPlayer(player, kHalfCard), kCard, kRadius);
            Caption(half, "Pause Title" + copy, ForPlayer(player, kHalfTitle), kTitleSize,
                    "Duraklatıldı", "Paused", true);
            PauseButtons(half, resume, kHalfPauseFirst, copy, player);
        }
    } else {
        Card(panel, "Pause Card", kPanelCard, kCard, kRadius);
        Caption(panel, "Pause Title", kPanelTitle, kTitleSize, "Duraklatıldı", "Paused", true);
        PauseButtons(panel, resume, kPauseFirst, "", 1);
    }
    // It comes in as the other panels do, while game time stands still.
    animations::ComesInWhenShown(panel, platform::ProcessMode::Always);
    panel.SetActive(false);
}

}  // namespace

void SetupPlayScene(platform::Engine& engine) {
    const std::string& scene = engine.ActiveSceneName();
    const bool duel = IsDuelScene(scene);

    GameObject& quiz = engine.CreateObject("Quiz");
    auto& q = quiz.AddComponent<TestingQuestions>();
    AddQuizComponents(quiz);
    AddGenerationComponents(quiz);
    platform::SoundSource& tick = AddSounds(engine, q);

    Background(engine);

    // Drawing order is creation order: every panel lies over the play area.
    GameObject& area = engine.CreateObject("Original Canvas");
    area.rect = kFullCanvas;
    q.OriginalCanvas = &area;
    if (duel) {
        DuelArea(area, q, tick);
    } else {
        SinglePlayerArea(area, q, IsTenSecondsScene(scene), tick);
    }
    animations::ComesInWhenShown(area);
    area.SetActive(false);  // the start animation shows it

    StartAnimation(engine, q, duel);
    if (duel) {
        DuelResult(engine, q);
    } else {
        GameOverPanel(engine, q);
    }
    PausePanel(engine, q, duel);
}

}  // namespace mathquiz::scenes
