#pragma once
// The numbers of the game's rules, each named once with the reason beside it. The
// components that apply a rule read it from here.

namespace mathquiz {

// --- the time line of a game ------------------------------------------------------------
// The start animation before a game's first question (in a duel, the still second
// before the countdown).
inline constexpr float kStartSeconds = 1.0f;
// The duel's countdown, from its first beep to the first question.
inline constexpr float kDuelCountdownSeconds = 3.0f;
// From an answer that ends a question, or a pass, to the next question.
inline constexpr float kNextQuestionSeconds = 1.0f;
// From the end of a duel to its result panel; the winner's confetti fills it.
inline constexpr float kDuelResultSeconds = 3.0f;
// Between two bursts of a side's confetti at the end of a duel.
inline constexpr float kConfettiSeconds = 0.5f;

// --- single-player games --------------------------------------------------------------
// The third wrong answer ends a single-player game, a second after it is answered.
inline constexpr int kWrongAnswersToLose = 3;
// The pass button skips a question this many times per game.
inline constexpr int kPassesPerGame = 3;

// --- the ten-second clock -------------------------------------------------------------
// Set a second before the next question shows, so that the question shows with 10.7 on
// the clock; its label holds "10" for the question's first 0.2 second.
inline constexpr float kTenSecondsClockStart = 11.7f;
// Set when the next question shows at once (the game-over panel's play-again).
inline constexpr float kTenSecondsClockAtQuestion = 10.7f;
// From the start down to here the clock's label reads "10".
inline constexpr float kTenSecondsFirstBandEnd = 10.5f;

// --- the duel clock -------------------------------------------------------------------
// The duel's start: the first question shows four seconds later, at 60.7.
inline constexpr float kDuelClockStart = 64.7f;
// From the start down to here both clocks read "60" and both scores are held at 0.
inline constexpr float kDuelFirstBandEnd = 60.5f;

// --- both clocks ----------------------------------------------------------------------
// Below this a clock has run out; it then stands still at this value.
inline constexpr float kClockRunOut = 0.4f;

}  // namespace mathquiz
