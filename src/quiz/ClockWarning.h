#pragma once
// ClockWarning: a clock that is about to run out says so. In its last seconds (three for
// the ten-second clock, five for the duel clock) the clock's text turns a warning colour
// and pulses (under calm motion it holds still), a ring appears around it, and each
// second that it shows is marked with a soft tick when sound is on. It only reads the clock: the
// clock's rules stay with the game loop.
//
// Sits on the clock label's object, so it runs while the play area is shown. Game state:
// reads TimeLeft or duelTimeLeft, and GameOverUI.

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"
#include "platform/Geometry.h"
#include "platform/Media.h"

namespace mathquiz {

class TestingQuestions;

class ClockWarning : public platform::Component {
  public:
    mathquiz::TestingQuestions* TestingQuestions = nullptr;  // the game state, wired by the setup
    platform::Label* clock = nullptr;                        // the clock's text
    platform::GameObject* ring = nullptr;        // shown around the clock while it warns
    platform::SoundSource* tick = nullptr;       // a tick a second; none on duel player 2's copy
    bool duelClock = false;                      // the duel clock, else the ten-second one
    int lastSeconds = 3;                         // the seconds that warn
    platform::Color normalInk{22, 36, 61, 255};  // the clock's own colour
    platform::Color warningInk{150, 30, 40, 255};
    float pulse = 0.12f;  // how much bigger the text grows at the top of each pulse

    void Update(float dt) override;
    bool warning() const { return warning_; }

  private:
    bool warning_ = false;
    int lastShown_ = -1;      // the second the clock showed in the frame before
    float warnedFor_ = 0.0f;  // game time since the warning began
};

}  // namespace mathquiz
