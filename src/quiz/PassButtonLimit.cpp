/*
 * Counts a press of the pass button, then takes one of two paths. Within the limit it writes the
 * passes left and starts TestingQuestions::wait(), which brings the next question. Past the limit
 * it shows a message, and its own wait() clears that a second later.
 */
#include "quiz/PassButtonLimit.h"

#include <string>

#include "menus/Languages.h"
#include "platform/Engine.h"
#include "quiz/ButtonActivities.h"
#include "quiz/GameRules.h"
#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz {
void PassButtonLimit::passQuestion() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    ButtonActivities = GetComponent<mathquiz::ButtonActivities>();
    mathquiz::TestingQuestions& q = *TestingQuestions;
    const platform::SettingsStore& settings = engine().Settings();
    // Counted before the test: presses 1 to 3 pass, and the fourth makes 4 > 3.
    ++q.PassCounter;

    if (q.PassCounter > kPassesPerGame) {
        const auto message =
            TextFor(settings, "( Hiç Hakkın kalmadı )", "( You can no longer use )");
        if (message) {
            SetText(q.PassButtonLimit, *message);
        }
        disablePassButton();
        return;
    }

    // The clock keeps running during the second before the next question.
    q.TimeLeft = kTenSecondsClockStart;  // for the question that follows the pass
    const std::string left = std::to_string(kPassesPerGame - q.PassCounter);
    const auto message =
        TextFor(settings, "( " + left + " hakkın kaldı )", "( " + left + " left )");
    if (message) {
        SetText(q.PassButtonLimit, *message);
    }
    // Off before the wait starts; q.wait() switches them on again after asking the next question.
    ButtonActivities->disableButtons();
    StartCoroutine(q.wait());
}

void PassButtonLimit::disablePassButton() {
    if (TestingQuestions->PassButton != nullptr) {
        TestingQuestions->PassButton->SetInteractable(false);
    }
    StartCoroutine(wait());
}

platform::Continuation PassButtonLimit::wait() {
    co_await platform::WaitForSeconds(kNextQuestionSeconds);  // as long as a pass's message
    SetText(TestingQuestions->PassButtonLimit, "");
    if (TestingQuestions->PassButton != nullptr) {
        TestingQuestions->PassButton->SetInteractable(true);
    }
}

}  // namespace mathquiz
