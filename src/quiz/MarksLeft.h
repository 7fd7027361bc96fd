#pragma once
// MarksLeft: what the single player has left in view, from the first question of a game
// on: three marks for the lives and three for the passes. A mark left is a filled disc;
// one used up is an empty ring, so the count reads from the shapes as well as from the
// colours. The marks follow the game state every frame: the lives empty one by one with
// each wrong answer, the passes with each pass.
//
// Sits on the quiz object, so the marks are right before the play area shows. Game
// state: reads WrongCounter and PassCounter.

#include <array>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/Geometry.h"
#include "quiz/GameRules.h"

namespace mathquiz {

class TestingQuestions;

class MarksLeft : public platform::Component {
  public:
    // A mark for each life and each pass a game gives: both rows are as long.
    static constexpr int kMarks = kWrongAnswersToLose;
    static_assert(kPassesPerGame == kMarks, "the passes' row is as long as the lives'");

    // One row of marks: each mark's middle, inside its ring, and the middle's colours.
    struct Row {
        std::array<platform::Image*, kMarks> centres{};
        platform::Color full{255, 255, 255, 255};   // while the mark is left
        platform::Color empty{255, 255, 255, 255};  // once used up: the ring's inside
    };

    Row lives;
    Row passes;

    void Awake() override;
    void Update(float dt) override;
    // How many marks of each row are filled.
    int livesLeft() const;
    int passesLeft() const;

  private:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // taken at creation
};

}  // namespace mathquiz
