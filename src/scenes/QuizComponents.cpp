#include "scenes/QuizComponents.h"

#include "answering/GenerateGuessesList.h"
#include "answering/GetAnswersGuesses.h"
#include "answering/GetAnswersGuesses1.h"
#include "answering/RenderingQuestionAnswers.h"
#include "quiz/ButtonActivities.h"
#include "quiz/GameOverPOP.h"
#include "quiz/PassButtonLimit.h"
#include "quiz/ResumePop.h"

namespace mathquiz::scenes {

void AddQuizComponents(platform::GameObject& quiz) {
    quiz.AddComponent<GenerateGuessesList>();
    quiz.AddComponent<GetAnswersGuesses>();
    quiz.AddComponent<GetAnswersGuesses1>();
    quiz.AddComponent<RenderingQuestionAnswers>();
    quiz.AddComponent<ButtonActivities>();
    quiz.AddComponent<PassButtonLimit>();
    quiz.AddComponent<ResumePop>();
    quiz.AddComponent<GameOverPOP>();
}

}  // namespace mathquiz::scenes
