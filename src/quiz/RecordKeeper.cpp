/*
 * Follows a game from its start to its end and adds it to the stored records. Update() tells from
 * the panels on screen when a new game begins and adds up its play time, while AnswerJudged()
 * collects the tallies and mistakes. GameEnded() merges these into the scene's tally and the
 * history, then fills the panel for a single player. Once ended_ is set, further answers and a
 * second end are ignored until StartOver() clears it.
 */
#include "quiz/RecordKeeper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "menus/Languages.h"
#include "platform/Engine.h"
#include "progress/RecordStore.h"
#include "quiz/GameRules.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz {
namespace {

// "3 + 8 =  ?" without its " =  ?".
std::string WithoutAsking(const std::string& question) {
    // The last '=' is the cut: "3 + 8 =  ?" becomes "3 + 8 ", and the loop then trims it to "3 +
    // 8". A text without '=' loses just its trailing spaces.
    const std::size_t equals = question.rfind('=');
    std::string text = equals == std::string::npos ? question : question.substr(0, equals);
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// Adds to a tally, which stops at the largest count instead of running over (a records
// file edited by hand may already hold it).
void Add(int& total, int amount) {
    // Compares with the room left, because total + amount could itself overflow. With a total at
    // the maximum the room is 0, so adding 1 leaves it there.
    total = amount > std::numeric_limits<int>::max() - total ? std::numeric_limits<int>::max()
                                                             : total + amount;
}

}  // namespace

void RecordKeeper::Awake() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
}

void RecordKeeper::Update(float dt) {
    const mathquiz::TestingQuestions& q = *TestingQuestions;
    if (Shown(q.AnimationCanvas)) {
        StartOver();
        return;
    }
    if (ended_) {
        // A finished duel stays closed until the start animation shows again; a single-player game
        // stays closed while its panel is up.
        if (IsDuelScene(q.sceneName()) || Shown(q.GameOverUI)) {
            return;
        }
        StartOver();  // the game-over panel's play-again
    }
    if (Shown(q.OriginalCanvas)) {
        seconds_ += dt;
    }
}

void RecordKeeper::StartOver() {
    ended_ = false;
    seconds_ = 0.0;
    rights_ = 0;
    wrongs_ = 0;
    mistakes_.clear();
}

void RecordKeeper::AnswerJudged(const std::string& question, const std::string& chosen,
                                bool right) {
    if (ended_) {
        return;
    }
    ++(right ? rights_ : wrongs_);
    // A duel fills no review panel, so its mistakes are not kept.
    if (!right && !IsDuelScene(TestingQuestions->sceneName())) {
        mistakes_.push_back({WithoutAsking(question), chosen, TestingQuestions->result});
    }
}

void RecordKeeper::GameEnded() {
    if (ended_) {
        return;
    }
    // Set before anything is stored, so a second call for the same game adds nothing.
    ended_ = true;
    const mathquiz::TestingQuestions& q = *TestingQuestions;
    const std::string& scene = q.sceneName();
    const bool duel = IsDuelScene(scene);

    Records records = RecordsOf(engine()).Get();
    // Refers into the local copy of the records, so it must not be used once Put() has taken that
    // copy.
    SceneTally& tally = records.scenes[scene];
    // Read before tally.best is raised below; FillPanel() needs the old best to tell whether it
    // was beaten.
    const int previousBest = tally.best;
    PlayedGame game;
    game.when = engine().host().LocalDateTime();
    game.scene = scene;
    // For example 12.34 becomes 123.4, then 123, then 12.3.
    game.seconds = std::round(seconds_ * 10.0) / 10.0;  // tenths of a second
    Add(tally.played, 1);
    if (duel) {
        game.right = rights_;
        game.wrong = wrongs_;
        game.score1 = q.TrueCounter;
        game.score2 = q.trueCounter2;
        tally.best = std::max({tally.best, q.TrueCounter, q.trueCounter2});
        // The condition picks the field itself, not a copy, so Add() raises it in place: 7 to 12
        // adds to wins2, 9 to 9 to draws.
        Add(q.TrueCounter > q.trueCounter2   ? tally.wins1
            : q.trueCounter2 > q.TrueCounter ? tally.wins2
                                             : tally.draws,
            1);
    } else {
        game.right = q.TrueCounter;
        game.wrong = q.WrongCounter;
        game.passes = std::min(q.PassCounter, kPassesPerGame);  // later presses pass nothing
        tally.best = std::max(tally.best, q.TrueCounter);
        // A ten-second game ends before its third wrong answer only when the time ran out.
        if (IsTenSecondsScene(scene) && q.WrongCounter != kWrongAnswersToLose &&
            q.RandomQuestion != nullptr) {
            // The empty choice is what tells ReviewLines() to write that the time was up.
            mistakes_.push_back({WithoutAsking(q.RandomQuestion->text()), "", q.result});
        }
    }
    Add(tally.right, game.right);
    Add(tally.wrong, game.wrong);
    records.history.push_front(std::move(game));
    RecordsOf(engine()).Put(std::move(records));
    if (!duel) {
        FillPanel(previousBest);
    }
}

void RecordKeeper::FillPanel(int previousBest) {
    const mathquiz::TestingQuestions& q = *TestingQuestions;
    const platform::SettingsStore& settings = engine().Settings();
    const std::string best = std::to_string(std::max(previousBest, q.TrueCounter));
    if (const auto text = TextFor(settings, "En iyi: " + best, "Best: " + best)) {
        SetText(bestScore, *text);
    }
    // Equalling the old best does not count: with 8 before, a score of 8 shows "Best: 8" without
    // the cheer.
    const bool beaten = q.TrueCounter > previousBest;
    Show(newBest, beaten);
    if (beaten && confetti != nullptr) {
        confetti->Play();
    }
    if (beaten) {
        StartCoroutine(Cheer());
    }
    const std::vector<std::string> lines = ReviewLines();
    // Labels without a mistake are blanked, so no line of an earlier game stays. Three wrong
    // answers, or two and the question that ran out of time, fill the three labels.
    for (std::size_t i = 0; i < review.size(); ++i) {
        SetText(review[i], i < lines.size() ? lines[i] : std::string());
    }
}

platform::Continuation RecordKeeper::Cheer() {
    co_await platform::WaitForSeconds(kCheerAfter);
    // Not over the next game: played again already, the cheer is left out.
    if (cheer != nullptr && Shown(TestingQuestions->GameOverUI) &&
        engine().Settings().GetInt("isSoundOn") == 1) {
        cheer->Play();
    }
}

std::vector<std::string> RecordKeeper::ReviewLines() const {
    const platform::SettingsStore& settings = engine().Settings();
    std::vector<std::string> lines;
    for (const Mistake& m : mistakes_) {
        const std::string asked = m.question + " = " + std::to_string(m.result);
        // Gives for example "3 + 8 = 11 (you said 12)".
        const auto line = m.chosen.empty()
                              ? TextFor(settings, asked + " (Süre doldu)", asked + " (Time's up)")
                              : TextFor(settings, asked + " (senin cevabın: " + m.chosen + ")",
                                        asked + " (you said " + m.chosen + ")");
        if (line) {
            lines.push_back(*line);
        }
    }
    return lines;
}

}  // namespace mathquiz
