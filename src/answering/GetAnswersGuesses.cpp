/*
 * Compares the pressed label's text with the result, stores the verdict in TestingQuestions and
 * passes control on to GetAnswersGuesses1. The verdict must be stored before that call, because it
 * is not passed as an argument. The scene's name, read once in Awake, decides between the duel's
 * outcome and the single player's.
 */
#include "answering/GetAnswersGuesses.h"

#include "answering/GetAnswersGuesses1.h"
#include "platform/Engine.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

void GetAnswersGuesses::Awake() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    GetAnswersGuesses1 = GetComponent<mathquiz::GetAnswersGuesses1>();
    CheckingScenes = engine().ActiveSceneName();
}

bool GetAnswersGuesses::Judge(int condition, bool secondPlayer) {
    // A position out of range or a missing label leaves the last verdict untouched, and the press
    // has no outcome at all.
    if (condition < 0 || condition > 3) {
        return false;
    }
    const auto& labels = secondPlayer ? TestingQuestions->Guesses2 : TestingQuestions->Guesses;
    const platform::Label* label = labels[static_cast<std::size_t>(condition)];
    if (label == nullptr) {
        return false;
    }
    // The label's text against the decimal text of the result, as strings.
    TestingQuestions->TrueOrFalse = label->text() == std::to_string(TestingQuestions->result);
    return true;
}

void GetAnswersGuesses::getAnswersGuesses(int condition) {
    if (Judge(condition, false)) {
        Minimize1();
    }
}

void GetAnswersGuesses::GetAnswersGuesses2(int condition) {
    if (Judge(condition, true)) {
        Minimize2();
    }
}

void GetAnswersGuesses::Minimize1() {
    if (IsDuelScene(CheckingScenes)) {
        GetAnswersGuesses1->getAnswersGuesses2to1();
    } else {
        GetAnswersGuesses1->getAnswersGuesses1();
    }
}

void GetAnswersGuesses::Minimize2() {
    if (IsDuelScene(CheckingScenes)) {
        GetAnswersGuesses1->getAnswersGuesses2to2();
    } else {
        // Outside a duel, a press on the second set of buttons counts as the single player's
        // answer.
        GetAnswersGuesses1->getAnswersGuesses1();
    }
}

}  // namespace mathquiz
