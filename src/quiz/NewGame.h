#pragma once
// The one list of what a new game in the same scene starts from, shared by both ways of
// starting one: the game-over panel's play-again, whose first question shows at once,
// and the restart of the pause panel and the duel result panel, which goes through the
// start animation first. What each of them does around the list (panels, the time
// scale, the first question) stays with it, in its own order.

namespace mathquiz {

class TestingQuestions;

// Both score labels read "0"; the question counters and both scores go back to 0, and
// in single-player scenes the wrong answers (with their label) and the passes too; the
// duel clocks are full again, and in the ten-second scenes the clock stands at
// tenSecondsClock. The list only writes state, so its own order shows nowhere.
void ResetForNewGame(TestingQuestions& q, float tenSecondsClock);

}  // namespace mathquiz
