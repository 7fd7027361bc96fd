/*
 * Runs one round of arithmetic questions on a screen, from a short wait through questions and
 * answers to an end panel with the saved result. Begin resets the state, and a coroutine then
 * hands over to NextQuestion. A choice, a typed entry or an expired clock meets in Judge, while a
 * pass goes around it. Both ways start AfterAnswer, which leads back to NextQuestion until
 * Finished sends it to End. The flag asking_ ties this together: it is true just while a question
 * waits for its answer, and input arriving at other times is dropped.
 */
#include "practice/PracticeRound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "menus/Languages.h"
#include "menus/SoundSwitches.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "progress/Profiles.h"
#include "progress/RecordStore.h"
#include "quiz/Wiring.h"
#include "scenes/SceneList.h"

namespace mathquiz {
namespace {

// The records keep at most 64 screens' tallies: the 21 play screens leave room for this
// many practice sets, and the set played least makes room for a new one.
constexpr int kMostPracticeTallies = 40;

bool IsPracticeRecord(const std::string& name) {
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test that doesn't scan the rest of the name.
    return name.rfind("Practice ", 0) == 0;
}

// Adds without overflowing by comparing with the room left first: with total 2 below the largest
// int and amount 5, 5 > 2 and the total stops at the largest int. The total must not be negative,
// or the subtraction itself would overflow.
void Add(int& total, int amount) {
    total = amount > std::numeric_limits<int>::max() - total ? std::numeric_limits<int>::max()
                                                             : total + amount;
}

// The marks of a row: filled while left, a ring once used.
void Fill(const auto& row, int left, platform::Color full, platform::Color used) {
    // With three marks and left at 1, place 0 is full and places 1 and 2 are used. A left of zero
    // or less paints the whole row used.
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] != nullptr) {
            row[i]->color = static_cast<int>(i) < left ? full : used;
        }
    }
}

}  // namespace

// The result can be empty, so callers keep a fallback without words: the bare number in Judge and
// for the best score, the answered question in the review.
std::optional<std::string> PracticeRound::Say(const std::string& turkish,
                                              const std::string& english) const {
    return TextFor(engine().Settings(), turkish, english);
}

void PracticeRound::Play(platform::SoundSource* source) {
    if (source != nullptr && IsSoundOn(engine().Settings())) {
        source->Play();
    }
}

void PracticeRound::Start() {
    PracticeBook& book = PracticeBookOf(engine());
    // The plan is taken into plan_ before PlanNext writes to the book, so this round keeps its
    // given questions while the book already holds the plan for a later visit.
    plan_ = book.Next();
    // Given questions are asked once; a later visit plays the last set.
    book.PlanNext({book.Last(), {}});
    entryDigits_ = PracticeEntryDigits(plan_.set);
    Show(clockArea, plan_.set.seconds > 0);
    // Given questions end by their number even when the set's length is until three wrong, so the
    // lives would mean nothing there.
    Show(livesRow, plan_.set.length == PracticeSet::kUntilThreeWrong && plan_.questions.empty());
    Show(choicesArea, !plan_.set.typed);
    Show(keypad, plan_.set.typed);
    Begin();
}

// Shared by Start and PlayAgain. It leaves plan_ alone, so playing again repeats the same set and
// the same given questions. The current question and the choices keep their old values until
// NextQuestion replaces them.
void PracticeRound::Begin() {
    over_ = false;
    asking_ = false;
    right_ = 0;
    wrong_ = 0;
    asked_ = 0;
    passesLeft_ = kPasses;
    mistakes_.clear();
    answeredRight_.clear();
    seconds_ = 0.0;
    entry_.clear();
    SetText(question, "");
    SetText(correctAnswer, "");
    SetText(entry, "");
    SetText(clock, plan_.set.seconds > 0 ? std::to_string(plan_.set.seconds) : "");
    Show(overPanel, false);
    Show(pausePanel, false);
    Show(playArea, false);
    Show(readyPanel, true);
    SetAnswering(false);
    ShowCounts();
    StartCoroutine(StartAfterReady());
}

// While the ready panel is up the play area is hidden, which also keeps PauseRound from acting and
// Update from adding to seconds_.
platform::Continuation PracticeRound::StartAfterReady() {
    co_await platform::WaitForSeconds(kStartSeconds);
    Show(readyPanel, false);
    Show(playArea, true);
    NextQuestion();
}

// Asked before a new question is drawn, not after an answer. In a round of 10, asked_ becomes 10
// as the tenth question appears, and the round ends at the next call, once that question has been
// dealt with. Given questions are tested first because their number overrides the set's length.
bool PracticeRound::Finished() const {
    if (!plan_.questions.empty()) {
        return asked_ >= static_cast<int>(plan_.questions.size());
    }
    if (plan_.set.length == PracticeSet::kUntilThreeWrong) {
        return wrong_ >= kLives;
    }
    return asked_ >= plan_.set.length;
}

void PracticeRound::NextQuestion() {
    if (Finished()) {
        End();
        return;
    }
    // Here asked_ is still the number of earlier questions and so the index of this one; it must
    // be raised after the lookup. Finished has already made sure that the index lies inside the
    // list.
    current_ = plan_.questions.empty() ? DrawPracticeQuestion(plan_.set)
                                       : plan_.questions[static_cast<std::size_t>(asked_)];
    ++asked_;
    if (!plan_.set.typed) {
        choices_ = PracticeChoices(current_);
        for (std::size_t i = 0; i < choiceLabels.size(); ++i) {
            SetText(choiceLabels[i], std::to_string(choices_[i]));
        }
    }
    entry_.clear();
    SetText(entry, "");
    SetText(question, current_.Text());
    SetText(correctAnswer, "");
    clockLeft_ = static_cast<float>(plan_.set.seconds);
    askedFor_ = 0.0;
    // No second from 1 to 3 equals -1, so the first tick of the new question is never held back.
    lastTick_ = -1;
    SetText(clock, plan_.set.seconds > 0 ? std::to_string(plan_.set.seconds) : "");
    asking_ = true;
    SetAnswering(true);
    ShowCounts();
}

void PracticeRound::SetAnswering(bool on) {
    for (platform::Button* button : choiceButtons) {
        if (button != nullptr) {
            button->SetInteractable(on);
        }
    }
    for (platform::Button* key : keys) {
        key->SetInteractable(on);
    }
    if (passButton != nullptr) {
        // A pass needs both an open question and a pass left, so opening the next question doesn't
        // bring the button back after the last one is spent.
        passButton->SetInteractable(on && passesLeft_ > 0);
    }
}

void PracticeRound::ShowCounts() {
    SetText(rightCount, std::to_string(right_));
    SetText(wrongCount, std::to_string(wrong_));
    const int total =
        plan_.questions.empty() ? plan_.set.length : static_cast<int>(plan_.questions.size());
    // The second test keeps the count visible for given questions whatever the set's length says.
    if (total != PracticeSet::kUntilThreeWrong || !plan_.questions.empty()) {
        SetText(progress, std::to_string(asked_) + " / " + std::to_string(total));
    } else {
        SetText(progress, "");
    }
    // A round with a fixed length can collect more than three wrong answers. The number left is
    // then negative, and Fill simply shows the marks as used.
    Fill(lives, kLives - wrong_, livesInk, usedInk);
    Fill(passes, passesLeft_, passesInk, usedInk);
}

// Two times are kept: seconds_ runs while the play area is shown, including the waits after
// answers, and askedFor_ runs only while the question is open.
void PracticeRound::Update(float dt) {
    if (Shown(playArea) && !over_) {
        seconds_ += dt;
    }
    if (asking_) {
        askedFor_ += dt;
    }
    if (!asking_ || plan_.set.seconds <= 0) {
        return;
    }
    clockLeft_ -= dt;
    // The label rounds to the nearest second and the tick below rounds up. At 2.4 seconds left the
    // label reads 2 while the tick still belongs to second 3.
    const int shown = static_cast<int>(std::lround(std::max(clockLeft_, 0.0f)));
    SetText(clock, std::to_string(shown));
    // A soft tick in each of the last three seconds.
    const int second = static_cast<int>(std::ceil(clockLeft_));
    // Many frames fall within one second; lastTick_ lets the first of them sound and silences the
    // others.
    if (second >= 1 && second <= 3 && second != lastTick_) {
        lastTick_ = second;
        Play(tick);
    }
    // Frames of float length add up to a hair off the whole seconds: within a
    // millisecond the time is up.
    if (clockLeft_ <= 0.001f) {
        // An empty answer means the time ran out. Judge clears asking_, so the next frame returns
        // early and the question isn't counted wrong twice.
        Judge(std::nullopt);
    }
}

bool PracticeRound::WantsFrames() const {
    return asking_ && plan_.set.seconds > 0;
}

void PracticeRound::OnFocusLost() {
    // Without a clock nothing is lost while the player is away, so the round goes on unpaused. A
    // time scale of 0 means the game already stands still.
    if (asking_ && plan_.set.seconds > 0 && engine().timeScale() != 0.0f) {
        PauseRound();
    }
}

void PracticeRound::Choose(int place) {
    // The range check protects the index into the four choices, and asking_ makes a second tap on
    // the same question do nothing.
    if (!asking_ || plan_.set.typed || place < 0 || place > 3) {
        return;
    }
    Judge(choices_[static_cast<std::size_t>(place)]);
}

void PracticeRound::Digit(int digit) {
    if (!asking_ || !plan_.set.typed || digit < 0 || digit > 9 ||
        static_cast<int>(entry_.size()) >= entryDigits_) {
        return;
    }
    // A leading 0 is the whole number 0: a second digit takes its place.
    if (entry_ == "0") {
        entry_.clear();
    }
    // Adding the digit to '0' gives its character, so 7 becomes '7'. Submit relies on the entry
    // holding nothing but such characters.
    entry_ += static_cast<char>('0' + digit);
    SetText(entry, entry_);
}

void PracticeRound::Erase() {
    // Taking the last character off an empty string is undefined, so the empty check has to come
    // first.
    if (!asking_ || entry_.empty()) {
        return;
    }
    entry_.pop_back();
    SetText(entry, entry_);
}

void PracticeRound::Submit() {
    if (!asking_ || !plan_.set.typed || entry_.empty()) {
        return;
    }
    // The entry holds digits only, no more than the largest answer's and one, so it
    // always fits an int (std::stoi would bring the library's error reporting along).
    int given = 0;
    for (char c : entry_) {
        // The entry "42" is built as 0 * 10 + 4 = 4, then 4 * 10 + 2 = 42.
        given = given * 10 + (c - '0');
    }
    Judge(given);
}

// Choices, typed entries and expired clocks all end here. Closing the question comes first, so
// nothing can answer it again during the wait that follows.
void PracticeRound::Judge(std::optional<int> given) {
    asking_ = false;
    SetAnswering(false);
    const bool isRight = given && *given == current_.Answer();
    // Every answer counts for the playing child's fact, as in the other ways of playing.
    constexpr char kSigns[] = {'+', '-', 'x', '/'};
    // The sign is looked up by the operation's number, so the order of kSigns must follow the
    // order of the enum.
    ProfilesOf(engine()).CountQuestion(kSigns[static_cast<int>(current_.operation)], current_.a,
                                       current_.b, isRight, askedFor_,
                                       engine().host().LocalDateTime());
    if (isRight) {
        ++right_;
        answeredRight_.push_back(current_);
        Play(rightSound);
        SetText(question, current_.Answered() + "      <sprite=1>");
    } else {
        ++wrong_;
        // An empty text stands for time running out, and End words the review by it. A real answer
        // has at least one digit, so the two can't be confused.
        mistakes_.push_back({current_, given ? std::to_string(*given) : std::string()});
        Play(wrongSound);
        SetText(question, current_.Text() + "      <sprite=0>");
        const std::string shown = std::to_string(current_.Answer());
        const auto said = given ? Say("Doğru cevap: " + current_.Answered(),
                                      "The right answer: " + current_.Answered())
                                : Say("Süre doldu. Doğru cevap: " + current_.Answered(),
                                      "Time's up. The right answer: " + current_.Answered());
        SetText(correctAnswer, said.value_or(shown));
    }
    ShowCounts();
    StartCoroutine(AfterAnswer(isRight ? kAfterRight : kAfterWrong));
}

// A pass skips Judge: it is neither right nor wrong, costs no life and isn't reported to the
// profile. NextQuestion has already counted the question in asked_, so it still uses up one of the
// round's questions.
void PracticeRound::Pass() {
    if (!asking_ || passesLeft_ <= 0) {
        return;
    }
    --passesLeft_;
    asking_ = false;
    SetAnswering(false);
    ShowCounts();
    StartCoroutine(AfterAnswer(kAfterRight));
}

platform::Continuation PracticeRound::AfterAnswer(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    NextQuestion();
}

void PracticeRound::End() {
    over_ = true;
    asking_ = false;
    SetAnswering(false);
    Show(playArea, false);
    int previousBest = 0;
    // A round of given questions leaves the records untouched and can't set a new best.
    bool counted = plan_.questions.empty();
    if (counted) {
        // The changes are made on a local copy, and nothing is kept until Put hands it back.
        Records records = RecordsOf(engine()).Get();
        const std::string name = PracticeRecordName(plan_.set);
        if (records.scenes.find(name) == records.scenes.end()) {
            int practiceTallies = 0;
            for (const auto& [scene, tally] : records.scenes) {
                practiceTallies += IsPracticeRecord(scene) ? 1 : 0;
            }
            // Room is made only for a set without a tally of its own. At 40 practice tallies one
            // goes and the new one brings the number back to 40; tallies of other screens are
            // neither counted nor removed.
            if (practiceTallies >= kMostPracticeTallies) {
                auto least = records.scenes.end();
                for (auto it = records.scenes.begin(); it != records.scenes.end(); ++it) {
                    // Strictly less keeps the first of several equally little played sets. The
                    // count above guarantees at least one match, so erase gets a valid position.
                    if (IsPracticeRecord(it->first) && (least == records.scenes.end() ||
                                                        it->second.played < least->second.played)) {
                        least = it;
                    }
                }
                records.scenes.erase(least);
            }
        }
        SceneTally& tally = records.scenes[name];
        // The old best has to be read before it is raised below, or right_ could never be greater
        // than it.
        previousBest = tally.best;
        Add(tally.played, 1);
        Add(tally.right, right_);
        Add(tally.wrong, wrong_);
        tally.best = std::max(tally.best, right_);
        PlayedGame game;
        game.when = engine().host().LocalDateTime();
        game.scene = name;
        game.right = right_;
        game.wrong = wrong_;
        game.passes = kPasses - passesLeft_;
        // Rounds to a tenth of a second: 83.46 becomes 834.6, then 835, then 83.5.
        game.seconds = std::round(seconds_ * 10.0) / 10.0;
        records.history.push_front(std::move(game));
        RecordsOf(engine()).Put(std::move(records));
    }
    SetText(finalRight, std::to_string(right_));
    SetText(finalWrong, std::to_string(wrong_));
    // Equalling the old best isn't enough for the panel and the confetti.
    const bool beaten = counted && right_ > previousBest;
    if (counted) {
        const std::string best = std::to_string(std::max(previousBest, right_));
        SetText(bestScore, Say("En iyi: " + best, "Best: " + best).value_or(best));
    } else {
        SetText(bestScore, "");
    }
    Show(newBest, beaten);
    if (beaten && confetti != nullptr) {
        confetti->Play();
    }
    Play(beaten ? victorySound : defeatSound);
    // Mistakes beyond the number of review rows aren't shown, but they stay in mistakes_ for
    // PractiseThese. Rows without a mistake are cleared, since they may still hold an earlier
    // round's text.
    for (std::size_t i = 0; i < review.size(); ++i) {
        std::string line;
        if (i < mistakes_.size()) {
            const Mistake& m = mistakes_[i];
            const std::string asked = m.question.Answered();
            line = (m.given.empty() ? Say(asked + " (Süre doldu)", asked + " (Time's up)")
                                    : Say(asked + " (senin cevabın: " + m.given + ")",
                                          asked + " (you said " + m.given + ")"))
                       .value_or(asked);
        }
        SetText(review[i], line);
    }
    Show(practiseThese, !mistakes_.empty());
    Show(overPanel, true);
}

// Each question appears once. Mistakes A, B, A give A, B; right answers C, B, C, D then add C and
// D, because B was also missed.
std::vector<PracticeQuestion> PracticeRound::PractiseTheseQuestions() const {
    std::vector<PracticeQuestion> missed;
    for (const Mistake& m : mistakes_) {
        if (std::find(missed.begin(), missed.end(), m.question) == missed.end()) {
            missed.push_back(m.question);
        }
    }
    std::vector<PracticeQuestion> together;
    for (const PracticeQuestion& q : answeredRight_) {
        if (static_cast<int>(together.size()) < kMostTogether &&
            std::find(missed.begin(), missed.end(), q) == missed.end() &&
            std::find(together.begin(), together.end(), q) == together.end()) {
            together.push_back(q);
        }
    }
    // The right ones go in among the missed at drawn places, the missed keep their order.
    std::vector<PracticeQuestion> questions = missed;
    for (const PracticeQuestion& q : together) {
        // The size is read again for each insertion because the list grows. A place equal to the
        // size is valid for insert and puts the question last.
        const int at = platform::RandomRange(0, static_cast<int>(questions.size()) + 1);
        questions.insert(questions.begin() + at, q);
    }
    return questions;
}

void PracticeRound::PractiseThese() {
    if (!over_ || mistakes_.empty()) {
        return;
    }
    // The set goes along with the questions, so the way of answering and the time per question
    // stay the same.
    StartPractice(engine(), {plan_.set, PractiseTheseQuestions()}, false);
}

void PracticeRound::PlayAgain() {
    // Restarting in the middle of a round could leave an old AfterAnswer waiting beside the new
    // StartAfterReady, and both would call NextQuestion.
    if (!over_) {
        return;
    }
    Begin();
}

void PracticeRound::PauseRound() {
    if (over_ || !Shown(playArea)) {
        return;
    }
    // Only the time scale changes. The open question, its clock and the entry stay as they are, so
    // ResumeRound has nothing to rebuild.
    engine().SetTimeScale(0.0f);
    Show(pausePanel, true);
}

void PracticeRound::ResumeRound() {
    engine().SetTimeScale(1.0f);
    Show(pausePanel, false);
}

void PracticeRound::MainMenu() {
    // The time scale belongs to the engine and may still be 0 from a pause, so it is restored
    // before the scene is left.
    engine().SetTimeScale(1.0f);
    engine().LoadScene(scenes::kMainMenu);
}

std::optional<std::array<int, 4>> PracticeRound::choices() const {
    // Before the first question choices_ is either unset or left over from the round before, so
    // nothing is reported.
    if (plan_.set.typed || asked_ == 0) {
        return std::nullopt;
    }
    return choices_;
}

std::optional<std::string> PracticeRound::typed() const {
    if (!plan_.set.typed) {
        return std::nullopt;
    }
    return entry_;
}

std::optional<float> PracticeRound::clockLeft() const {
    if (plan_.set.seconds <= 0) {
        return std::nullopt;
    }
    // The last frame can carry the clock below zero; the reported value stops at 0.
    return std::max(clockLeft_, 0.0f);
}

}  // namespace mathquiz
