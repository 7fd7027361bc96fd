/*
 * Fits a play scene's quiz object with its behaviour by attaching two fixed sets of components.
 * Both functions take the object by reference and add each component straight to it, keeping no
 * list and handing nothing back. Neither looks at the scene or the mode, so an easy addition quiz
 * gets the same parts from here as a hard duel. The two sets share no type, so a scene that calls
 * both gets one of each.
 */
#include "scenes/QuizComponents.h"

#include "access/Announcer.h"
#include "answering/GenerateGuessesList.h"
#include "answering/GetAnswersGuesses.h"
#include "answering/GetAnswersGuesses1.h"
#include "answering/RenderingQuestionAnswers.h"
#include "generation/CheckingScenes.h"
#include "generation/Easy10Seconds.h"
#include "generation/EasyAddition.h"
#include "generation/EasyDivision.h"
#include "generation/EasyMathDuel.h"
#include "generation/EasyMixed.h"
#include "generation/EasyMultiplication.h"
#include "generation/EasySubtraction.h"
#include "generation/FindingFactors.h"
#include "generation/GenerateDigits.h"
#include "generation/Hard10Seconds.h"
#include "generation/HardAddition.h"
#include "generation/HardDivision.h"
#include "generation/HardMathDuel.h"
#include "generation/HardMixed.h"
#include "generation/HardMultiplication.h"
#include "generation/HardSubtraction.h"
#include "generation/Medium10Seconds.h"
#include "generation/MediumAddition.h"
#include "generation/MediumDivision.h"
#include "generation/MediumMathDuel.h"
#include "generation/MediumMixed.h"
#include "generation/MediumMultiplication.h"
#include "generation/MediumSubtraction.h"
#include "quiz/ButtonActivities.h"
#include "quiz/GameOverPOP.h"
#include "quiz/PassButtonLimit.h"
#include "quiz/RecordKeeper.h"
#include "quiz/ResumePop.h"

namespace mathquiz::scenes {

// Each part goes on with its defaults: the reference that AddComponent returns is dropped, so any
// setting a part needs has to be made elsewhere. There is no check for a part already present, so
// call this once per quiz object.
void AddQuizComponents(platform::GameObject& quiz) {
    quiz.AddComponent<GenerateGuessesList>();
    quiz.AddComponent<GetAnswersGuesses>();
    quiz.AddComponent<GetAnswersGuesses1>();
    quiz.AddComponent<RenderingQuestionAnswers>();
    quiz.AddComponent<ButtonActivities>();
    quiz.AddComponent<PassButtonLimit>();
    quiz.AddComponent<ResumePop>();
    quiz.AddComponent<GameOverPOP>();
    quiz.AddComponent<RecordKeeper>();
    quiz.AddComponent<access::Announcer>();
}

// The generators for the four operations go on at all three levels at once. A new generator needs
// its own line here whatever screen it serves, since nothing in this function picks by screen.
void AddGenerationComponents(platform::GameObject& quiz) {
    quiz.AddComponent<CheckingScenes>();
    quiz.AddComponent<EasyAddition>();
    quiz.AddComponent<MediumAddition>();
    quiz.AddComponent<HardAddition>();
    quiz.AddComponent<EasySubtraction>();
    quiz.AddComponent<MediumSubtraction>();
    quiz.AddComponent<HardSubtraction>();
    quiz.AddComponent<EasyMultiplication>();
    quiz.AddComponent<MediumMultiplication>();
    quiz.AddComponent<HardMultiplication>();
    quiz.AddComponent<EasyDivision>();
    quiz.AddComponent<MediumDivision>();
    quiz.AddComponent<HardDivision>();
    quiz.AddComponent<EasyMixed>();
    quiz.AddComponent<MediumMixed>();
    quiz.AddComponent<HardMixed>();
    quiz.AddComponent<Easy10Seconds>();
    quiz.AddComponent<Medium10Seconds>();
    quiz.AddComponent<Hard10Seconds>();
    quiz.AddComponent<EasyMathDuel>();
    quiz.AddComponent<MediumMathDuel>();
    quiz.AddComponent<HardMathDuel>();
    quiz.AddComponent<GenerateDigits>();
    quiz.AddComponent<FindingFactors>();
}

}  // namespace mathquiz::scenes
