#pragma once
// PassButtonLimit: the pass button of the single player. Three passes a game skip the
// question: the buttons go off, the label tells how many passes are left, and the
// next question comes a second later. From the fourth press on the label says no pass
// is left, the pass button goes off for a second, and the question stays.
//
// Game state: counts PassCounter; writes TimeLeft, the PassButtonLimit label and the
// PassButton switch.

#include "platform/Component.h"

namespace mathquiz {

class TestingQuestions;
class ButtonActivities;

class PassButtonLimit : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // looked up on every press
    mathquiz::ButtonActivities* ButtonActivities = nullptr;  // looked up on every press

    // The pass button's operation.
    void passQuestion();

  private:
    // Switches the pass button off for a second.
    void disablePassButton();
    // The end of that second: the message cleared, the pass button on again.
    platform::Continuation wait();
};

}  // namespace mathquiz
