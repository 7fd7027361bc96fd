#pragma once
// RenderingQuestionAnswers: rewrites a question label as the answered question, with
// the result and the right mark "<sprite=1>" after a right answer, or a question mark
// and the wrong mark "<sprite=0>" after a wrong one. Each new question hands both
// answered forms to the question labels beforehand, so their size fits all three.
//
// Game state: reads CheckFunctionNumber, DigitChoices, MaxNumberList, TwoNumInOneList,
// ThreeNumInOneList, FourNumInOneList, result and TrueOrFalse; writes RandomQuestion
// (the single player and duel player 1) or randomQuestion2 (duel player 2).

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Controls.h"

namespace mathquiz {

class TestingQuestions;

class RenderingQuestionAnswers : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // taken at creation
    std::string CheckingScenes;                              // the scene's name, taken at creation

    void Awake() override;

    // Rewrites RandomQuestion.
    void renderingQuestionAnswers();
    // Rewrites randomQuestion2.
    void RenderingQuestionAnswers2();
    // Tells the question labels the current question's two answered forms, so they size
    // the question for all of its forms at once.
    void SizeForAnswers() const;

  private:
    // The operator text of the current question, or an empty text when none applies.
    std::string ChooseOperator() const;
    // The answered question with CurrentOperator and the verdict (1 right, 0 wrong), or
    // nothing where the layout or the verdict is none the display knows.
    std::optional<std::string> AnsweredText(const std::string& CurrentOperator, int verdict) const;
    // Builds the answered question with CurrentOperator and writes it into target.
    void Minimize(platform::Label* target, const std::string& CurrentOperator) const;
};

}  // namespace mathquiz
