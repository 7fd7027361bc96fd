#pragma once
// The animations of the play scenes: the start panel's "ready" moment, the duel's
// countdown, the duel results, and the panels that come in when they are shown. Each
// function fills the animator (or adds one) on an object the play scene setup made,
// by the names it gave their children.

#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace mathquiz::scenes::animations {

// The single-player start panel: its "Ready Text" springs up, holds, and fades as the
// play area comes, all within the panel's one second.
void ReadyMoment(platform::Animator& animator);

// The duel's start panel, switched off for its first second and on when the countdown
// sound starts: "3", "2", "1" on the "Count" labels of both halves ("Ready 1", "Ready 2";
// made here where the setup has none), one a second with the beeps, and the panel fades
// at the fourth beep as the first question comes. Meanwhile each side's "Ready Text"
// springs up on an animator of its own.
void DuelCountdown(platform::Animator& animator);

// A warm glow behind a half's result text, shown when that half celebrates. Added to a
// result half ("Result 1", "Result 2") before its other contents, so it lies beneath.
void ResultGlow(platform::GameObject& side, int player);

// The duel-result animation on "Result 1" and "Result 2" and their "Winner Text" and
// "Glow": "Winner1" and "Winner2" make the winner's half celebrate and dim the other,
// "NoWinner" celebrates both.
void DuelResults(platform::Animator& animator);

// Adds an animator that brings the object in (fading up, growing a little to its size)
// each time it is shown. On a panel shown while the game stands still (the pause panel)
// it runs on real time.
platform::Animator& ComesInWhenShown(platform::GameObject& object,
                                     platform::ProcessMode mode = platform::ProcessMode::Pausable);

}  // namespace mathquiz::scenes::animations
