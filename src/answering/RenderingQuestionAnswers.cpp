/*
 * Builds the text of an answered question from the operands, layout and result in TestingQuestions
 * and puts it on a question label. The operator comes from the scene and the question's function
 * number; with no operator the label is not rewritten. The same builder serves two moments: after
 * a press it uses the real verdict, and beforehand SizeForAnswers asks it for both verdicts. Those
 * fields must therefore already describe the current question when either is called.
 */
#include "answering/RenderingQuestionAnswers.h"

#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "quiz/SceneGroups.h"
#include "quiz/TestingQuestions.h"

namespace mathquiz {

void RenderingQuestionAnswers::Awake() {
    TestingQuestions = GetComponent<mathquiz::TestingQuestions>();
    CheckingScenes = engine().ActiveSceneName();
}

std::string RenderingQuestionAnswers::ChooseOperator() const {
    const auto operation = QuestionOperation(CheckingScenes, TestingQuestions->CheckFunctionNumber);
    // The empty text is the signal the callers test for before they build anything.
    if (!operation) {
        return {};
    }
    switch (*operation) {
        case Operation::Addition:
            // The addition text carries its own spaces, so an answered addition shows
            // two spaces either side of its plus sign.
            return " + ";
        case Operation::Subtraction:
            return "-";
        case Operation::Multiplication:
            return "x";
        case Operation::Division:
            return "/";
        case Operation::Mixed:  // never the operation of a question
            break;
    }
    return {};
}

std::optional<std::string> RenderingQuestionAnswers::AnsweredText(
    const std::string& CurrentOperator, int verdict) const {
    const mathquiz::TestingQuestions& q = *TestingQuestions;
    // Layouts 1 to 3 show two, three or four operands as stored, and 4 to 6 take their order from
    // the shuffled index lists. With operands 7 and 8 and the indices 1, 0 the question reads "8 x
    // 7".
    std::vector<int> order;  // indices into MaxNumberList, in the order shown
    switch (q.DigitChoices) {
        case 1:
            order = {0, 1};
            break;
        case 2:
            order = {0, 1, 2};
            break;
        case 3:
            order = {0, 1, 2, 3};
            break;
        case 4:
            order.assign(q.TwoNumInOneList.begin(), q.TwoNumInOneList.end());
            break;
        case 5:
            order.assign(q.ThreeNumInOneList.begin(), q.ThreeNumInOneList.end());
            break;
        case 6:
            order.assign(q.FourNumInOneList.begin(), q.FourNumInOneList.end());
            break;
        default:
            // An unknown layout gives no text rather than an empty one, so Minimize leaves the
            // label as it is.
            return std::nullopt;
    }
    if (verdict != 0 && verdict != 1) {
        return std::nullopt;
    }

    // For 7 and 8 in layout 1 with "x", the loop makes "7 x 8", and a right verdict completes it
    // to "7 x 8 =  56" with the mark after it.
    std::string text = std::to_string(q.MaxNumberList[static_cast<std::size_t>(order[0])]);
    for (std::size_t k = 1; k < order.size(); ++k) {
        text += " " + CurrentOperator + " " +
                std::to_string(q.MaxNumberList[static_cast<std::size_t>(order[k])]);
    }
    if (verdict == 1) {
        text += " =  " + std::to_string(q.result) + "      <sprite=1>";
    } else if (q.DigitChoices <= 4) {
        // The result is held back here, because after a wrong duel answer the question is still
        // open to both players.
        text += " =  ?      <sprite=0>";
    } else {
        text += " =  ?       <sprite=0>";  // one space more for three and four shuffled operands
    }
    return text;
}

void RenderingQuestionAnswers::Minimize(platform::Label* target,
                                        const std::string& CurrentOperator) const {
    const std::optional<std::string> text =
        AnsweredText(CurrentOperator, TestingQuestions->TrueOrFalse);
    if (text && target != nullptr) {
        target->SetText(*text);
    }
}

void RenderingQuestionAnswers::SizeForAnswers() const {
    const std::string CurrentOperator = ChooseOperator();
    std::string forms;
    if (!CurrentOperator.empty()) {
        // The verdicts are given outright, since TrueOrFalse says nothing yet about a question not
        // answered. The two forms are joined by a line break.
        for (int verdict : {1, 0}) {
            if (const auto text = AnsweredText(CurrentOperator, verdict)) {
                forms += forms.empty() ? *text : "\n" + *text;
            }
        }
    }
    for (platform::Label* label :
         {TestingQuestions->RandomQuestion, TestingQuestions->randomQuestion2}) {
        if (label != nullptr) {
            // Assigned even when empty, so that the forms of an earlier question do not go on
            // affecting the size.
            label->fitsAlso = forms;
        }
    }
}

void RenderingQuestionAnswers::renderingQuestionAnswers() {
    const std::string CurrentOperator = ChooseOperator();
    if (!CurrentOperator.empty()) {
        Minimize(TestingQuestions->RandomQuestion, CurrentOperator);
    }
}

void RenderingQuestionAnswers::RenderingQuestionAnswers2() {
    const std::string CurrentOperator = ChooseOperator();
    if (!CurrentOperator.empty()) {
        Minimize(TestingQuestions->randomQuestion2, CurrentOperator);
    }
}

}  // namespace mathquiz
