#include "quiz/ClockWarning.h"

#include <cmath>
#include <numbers>
#include <string>

#include "menus/SoundSwitches.h"
#include "platform/Engine.h"
#include "platform/Motion.h"
#include "quiz/GameRules.h"
#include "quiz/TestingQuestions.h"
#include "quiz/Wiring.h"

namespace mathquiz {
namespace {

// The whole seconds a clock's label shows, or -1 for any other text.
int ShownSeconds(const platform::Label* label) {
    if (label == nullptr || label->text().empty() || label->text().size() > 3) {
        return -1;
    }
    int seconds = 0;
    for (char c : label->text()) {
        if (c < '0' || c > '9') {
            return -1;
        }
        seconds = seconds * 10 + (c - '0');
    }
    return seconds;
}

}  // namespace

void ClockWarning::Update(float dt) {
    if (TestingQuestions == nullptr) {
        return;
    }
    const mathquiz::TestingQuestions& q = *TestingQuestions;
    // The bands in which the clocks run and show their seconds.
    const bool running = duelClock
                             ? q.duelTimeLeft > kClockRunOut && q.duelTimeLeft < kDuelFirstBandEnd
                             : q.TimeLeft > kClockRunOut && q.TimeLeft < kTenSecondsFirstBandEnd &&
                                   !Shown(q.GameOverUI);
    const int shown = running ? ShownSeconds(clock) : -1;
    const bool warn = shown >= 0 && shown <= lastSeconds;
    if (warn && shown != lastShown_ && shown >= 1 && tick != nullptr &&
        IsSoundOn(engine().Settings())) {
        tick->Play();
    }
    lastShown_ = shown;
    if (warn != warning_) {
        warning_ = warn;
        warnedFor_ = 0.0f;
        Show(ring, warn);
        if (clock != nullptr) {
            clock->color = warn ? warningInk : normalInk;
        }
    }
    if (warn) {
        warnedFor_ += dt;
    }
    // Two pulses a second, from its resting size up and back; under calm motion the
    // warning colour and the ring are the steady mark.
    if (platform::CalmMotion(engine().Settings())) {
        gameObject().animScale = 1.0f;
        return;
    }
    const float beat = std::abs(std::sin(std::numbers::pi_v<float> * 2.0f * warnedFor_));
    gameObject().animScale = warn ? 1.0f + pulse * beat : 1.0f;
}

}  // namespace mathquiz
