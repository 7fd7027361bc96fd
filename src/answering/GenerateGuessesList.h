#pragma once
// GenerateGuessesList: the four answer choices of the question just made. Places the
// correct result and three distinct distractors on the answer labels in a freshly
// shuffled order; in a duel, player 2's labels get the same values at the same places.
//
// Game state: reads result, CheckFunctionNumber; writes GuessList, temp, randomIndex,
// randomResult, randomResultList, SpecialList and the texts of Guesses (and Guesses2
// in a duel).

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;

class GenerateGuessesList : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // looked up on every call

    // Makes and shows the four choices of the current question.
    void generateGuessesList();

  private:
    // Distractors a few units either side of the result.
    int NarrowCandidate() const;
    // Distractors a whole multiple of ten away (hard scenes, division aside).
    int WideCandidate() const;
};

}  // namespace mathquiz
