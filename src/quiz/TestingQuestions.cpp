#include "quiz/TestingQuestions.h"

#include "platform/Engine.h"

namespace mathquiz {

void TestingQuestions::Awake() {
    CheckScene = engine().ActiveSceneName();
    // The sibling lookups join here as the components they name are built.
}

void TestingQuestions::VisitFields(GameStateVisitor& v) const {
    v.Panel("GameOverUI", GameOverUI);
    v.Panel("OriginalCanvas", OriginalCanvas);
    v.Panel("AnimationCanvas", AnimationCanvas);
    v.Panel("mathDuelWinnerAnim", mathDuelWinnerAnim);
    v.Panel("duelGameOverPanel", duelGameOverPanel);

    v.LabelRef("PassButtonLimit", PassButtonLimit);
    v.LabelRef("TrueCounting", TrueCounting);
    v.LabelRef("WrongCounting", WrongCounting);
    v.LabelRef("trueCounting2", trueCounting2);
    v.LabelRef("TrueCountingOver", TrueCountingOver);
    v.LabelRef("WrongCountingOver", WrongCountingOver);
    v.LabelRef("RandomQuestion", RandomQuestion);
    v.LabelRef("randomQuestion2", randomQuestion2);
    v.LabelList("Guesses", Guesses);
    v.LabelList("Guesses2", Guesses2);
    v.LabelRef("Answers", Answers);
    v.LabelRef("TimeLeftText", TimeLeftText);
    v.LabelRef("duelTimeleftText", duelTimeleftText);
    v.LabelRef("duelTimeleftText2", duelTimeleftText2);

    v.ButtonRef("Guess1", Guess1);
    v.ButtonRef("Guess2", Guess2);
    v.ButtonRef("Guess3", Guess3);
    v.ButtonRef("Guess4", Guess4);
    v.ButtonRef("PassButton", PassButton);
    v.ButtonRef("guess2to1", guess2to1);
    v.ButtonRef("guess2to2", guess2to2);
    v.ButtonRef("guess2to3", guess2to3);
    v.ButtonRef("guess2to4", guess2to4);

    v.IntList("MaxNumberList", MaxNumberList);
    v.Int("DigitChoices", DigitChoices);
    v.Int("result", result);
    v.IntList("TwoNumInOneList", TwoNumInOneList);
    v.IntList("ThreeNumInOneList", ThreeNumInOneList);
    v.IntList("FourNumInOneList", FourNumInOneList);
    v.Int("temp", temp);
    v.Int("randomIndex", randomIndex);
    v.Int("CheckFunctionNumber", CheckFunctionNumber);
    v.IntList("FunctionNumber", FunctionNumber);
    v.Int("AdditionCount", AdditionCount);
    v.Int("SubtractionCount", SubtractionCount);
    v.Int("MultiplicationCount", MultiplicationCount);
    v.Int("DivisionCount", DivisionCount);
    v.Int("FixedVariableFactor", FixedVariableFactor);
    v.IntList("FactorList", FactorList);
    v.Int("FactorCounter", FactorCounter);
    v.Int("PrimeCounter", PrimeCounter);

    v.IntList("randomResultList", randomResultList);
    v.IntList("GuessList", GuessList);
    v.Int("randomResult", randomResult);
    v.IntList("SpecialList", SpecialList);
    v.Int("TrueOrFalse", TrueOrFalse);

    v.Int("TrueCounter", TrueCounter);
    v.Int("trueCounter2", trueCounter2);
    v.Int("WrongCounter", WrongCounter);
    v.Int("PassCounter", PassCounter);
    v.Float("TimeLeft", TimeLeft);
    v.Float("duelTimeLeft", duelTimeLeft);
    v.Float("duelTimeLeft2", duelTimeLeft2);

    v.Text("CheckScene", CheckScene);
}

}  // namespace mathquiz
