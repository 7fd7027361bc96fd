/*
 * Turns changes in the quiz's state into spoken-style sentences in Turkish or English. Update
 * compares the game's counters and panels with the values remembered from the last frame and
 * speaks on a difference, while AnswerJudged is called from outside with the verdict on an answer.
 * Both paths end in Say, which takes a phrase as a function of language and number style, so one
 * lambda gives the text with figures and the text in words. Awake must have found the
 * TestingQuestions component first; without it Update and AnswerJudged do nothing.
 */
#include "access/Announcer.h"

#include "menus/Languages.h"
#include "platform/Engine.h"
#include "quiz/ClockWarning.h"
#include "quiz/GameRules.h"
#include "quiz/RecordKeeper.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz::access {
namespace {

// Serves only as a change detector: Update takes a sum that differs from the last frame's as a new
// question.
int QuestionsAsked(const mathquiz::TestingQuestions& q) {
    return q.AdditionCount + q.SubtractionCount + q.MultiplicationCount + q.DivisionCount;
}

// A number as figures, or in words.
std::string Figure(long long n, Tongue tongue, bool words) {
    return words ? NumberWords(n, tongue) : std::to_string(n);
}

// "Player 1", "1. Oyuncu"; in words "Player one", "birinci oyuncu" ("Birinci oyuncu" at
// the start of a sentence).
std::string PlayerName(int player, Tongue tongue, bool words, bool start) {
    // Turkish in words uses ordinals, whose first letter depends on the place in the sentence. The
    // other forms begin with a digit or with "Player", so start makes no difference to them.
    if (tongue == Tongue::Turkish) {
        if (words) {
            return player == 1 ? (start ? "Birinci oyuncu" : "birinci oyuncu")
                               : (start ? "İkinci oyuncu" : "ikinci oyuncu");
        }
        return std::to_string(player) + ". Oyuncu";
    }
    return "Player " + Figure(player, tongue, words);
}

}  // namespace

// Only the value 1 counts as on.
bool IsReadAloudOn(const platform::SettingsStore& settings) {
    return settings.GetInt(kReadAloudKey) == 1;
}

// A newBest that is already set is kept; the RecordKeeper's is just the fallback. The scene's kind
// is read once here and decides the wording later.
void Announcer::Awake() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    if (const auto* records = GetComponent<RecordKeeper>(); records != nullptr && !newBest) {
        newBest = records->newBest;
    }
    duel_ = IsDuelScene(engine().ActiveSceneName());
    tenSeconds_ = IsTenSecondsScene(engine().ActiveSceneName());
}

// The phrase is called before this returns, so callers may capture locals by reference. A language
// other than the two emits nothing at all. The figures go out whether or not reading aloud is on;
// the words follow only when it is.
void Announcer::Say(const Phrase& phrase) {
    const platform::SettingsStore& settings = engine().Settings();
    const std::string language = platform::CurrentLanguage(settings);
    if (language != kTurkish && language != kEnglish) {
        return;
    }
    const Tongue tongue = language == kTurkish ? Tongue::Turkish : Tongue::English;
    engine().Emit(platform::Event::Kind::Announce, phrase(tongue, false));
    if (IsReadAloudOn(settings)) {
        engine().Emit(platform::Event::Kind::Speak, phrase(tongue, true));
    }
}

void Announcer::Update(float /*dt*/) {
    if (TestingQuestions == nullptr) {
        return;
    }
    const mathquiz::TestingQuestions& q = *TestingQuestions;

    const int asked = QuestionsAsked(q);
    // Testing for a difference, not for growth, also catches counters that were reset. With sums
    // 5, 0, 1 over three frames, the 0 is stored silently and the 1 is announced.
    if (asked != asked_ && asked > 0 && q.RandomQuestion != nullptr) {
        const std::string question = q.RandomQuestion->text();
        Say([&question](Tongue tongue, bool words) {
            return words ? QuestionWords(question, tongue) : QuestionWithFigures(question, tongue);
        });
        // Each new question arms the clock warning again. This has to come before the warning
        // check below, so that the check sees the cleared flag in the same frame.
        warned_ = false;
    }
    asked_ = asked;

    if (q.PassCounter > passes_) {
        const int left = kPassesPerGame - q.PassCounter;
        Say([left](Tongue tongue, bool words) {
            const std::string n = Figure(left, tongue, words);
            if (tongue == Tongue::Turkish) {
                return left > 0 ? "Pas geçildi. " + n + " pas hakkın kaldı."
                                : std::string("Pas geçildi. Pas hakkın kalmadı.");
            }
            return left > 1    ? "Passed. " + n + " passes left."
                   : left == 1 ? "Passed. " + n + " pass left."
                               : std::string("Passed. No passes left.");
        });
    }
    // Stored even when the counter falls, so that after a reset the first pass is noticed again.
    passes_ = q.PassCounter;

    const bool warning = clockWarning != nullptr && clockWarning->warning();
    if (warning && !warned_) {
        const int seconds = clockWarning->lastSeconds;
        Say([seconds](Tongue tongue, bool words) {
            const std::string n = Figure(seconds, tongue, words);
            return tongue == Tongue::Turkish ? n + " saniye kaldı." : n + " seconds left.";
        });
    }
    // Latched: a warning that goes off and on again within one question is not repeated.
    warned_ = warned_ || warning;

    const bool over = Shown(q.GameOverUI);
    if (over && !over_) {
        SayGameOver();
    }
    // Follows the panel both ways, so the result is said once per appearance and not on every
    // frame it stays up.
    over_ = over;

    const bool duelOver = Shown(q.mathDuelWinnerAnim);
    if (duelOver && !duelOver_) {
        SayDuelResult();
    }
    duelOver_ = duelOver;
}

// The player matters only in a duel, where lives are not mentioned. The result and the wrong count
// are read at the moment of the call, so the question must still be the judged one, and a wrong
// answer must already be counted for the lives to be right.
void Announcer::AnswerJudged(int player, bool right) {
    if (TestingQuestions == nullptr) {
        return;
    }
    const mathquiz::TestingQuestions& q = *TestingQuestions;
    const int result = q.result;
    if (duel_) {
        Say([player, right, result](Tongue tongue, bool words) {
            const std::string who = PlayerName(player, tongue, words, true);
            const std::string n = Figure(result, tongue, words);
            if (tongue == Tongue::Turkish) {
                return who + (right ? ": doğru, " + n + "." : ": yanlış.");
            }
            return who + (right ? ": right, " + n + "." : ": wrong.");
        });
        return;
    }
    const int lives = kWrongAnswersToLose - q.WrongCounter;
    Say([right, result, lives](Tongue tongue, bool words) {
        const std::string n = Figure(result, tongue, words);
        const std::string left = Figure(lives, tongue, words);
        if (tongue == Tongue::Turkish) {
            if (right) {
                return "Doğru: " + n + ".";
            }
            return "Yanlış. Doğru cevap " + n + "." +
                   (lives > 0 ? " " + left + " canın kaldı." : std::string());
        }
        if (right) {
            return "Right: " + n + ".";
        }
        // At zero lives the sentence stops after the right answer. Were the limit three, a second
        // wrong answer would leave 3 - 2 = 1 and give "1 life left."
        return "Wrong. The right answer is " + n + "." +
               (lives > 1    ? " " + left + " lives left."
                : lives == 1 ? " " + left + " life left."
                             : std::string());
    });
}

// Relies on Update's null check. Running out of time is named only in ten-second scenes, when the
// clock stands at or below kClockRunOut.
void Announcer::SayGameOver() {
    const mathquiz::TestingQuestions& q = *TestingQuestions;
    const int right = q.TrueCounter;
    const int wrong = q.WrongCounter;
    const bool timeUp = tenSeconds_ && q.TimeLeft <= kClockRunOut;
    const bool best = Shown(newBest);
    Say([right, wrong, timeUp, best](Tongue tongue, bool words) {
        const std::string r = Figure(right, tongue, words);
        const std::string w = Figure(wrong, tongue, words);
        if (tongue == Tongue::Turkish) {
            return (timeUp ? "Süre doldu. " : "") + std::string("Oyun bitti. Doğru: ") + r +
                   ", yanlış: " + w + "." + (best ? " Yeni rekor!" : "");
        }
        return (timeUp ? "Time's up. " : "") + std::string("Game over. Right: ") + r +
               ", wrong: " + w + "." + (best ? " New best!" : "");
    });
}

// Equal scores give winner 0, a draw. With 7 against 5 the figures read "Player 1 wins. Scores: 7
// and 5.", the first player's score always coming first.
void Announcer::SayDuelResult() {
    const mathquiz::TestingQuestions& q = *TestingQuestions;
    const int first = q.TrueCounter;
    const int second = q.trueCounter2;
    Say([first, second](Tongue tongue, bool words) {
        const std::string a = Figure(first, tongue, words);
        const std::string b = Figure(second, tongue, words);
        const int winner = first > second ? 1 : second > first ? 2 : 0;
        if (tongue == Tongue::Turkish) {
            const std::string scores = " Puanlar: " + a + " ve " + b + ".";
            return (winner == 0 ? std::string("Berabere.")
                                : "Kazanan " + PlayerName(winner, tongue, words, false) + ".") +
                   scores;
        }
        const std::string scores = " Scores: " + a + " and " + b + ".";
        return (winner == 0 ? std::string("Draw.")
                            : PlayerName(winner, tongue, words, true) + " wins.") +
               scores;
    });
}

}  // namespace mathquiz::access
