#pragma once
// What the records hold: for each play screen, by its scene name, the tallies of the
// games played to their end there, and the last games played, newest first; and their
// text form, the same in the records file and in a browser's storage. Which game beat
// which best is the game's business (RecordKeeper); keeping the records is RecordStore's.

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mathquiz {

// The tallies of one play screen.
struct SceneTally {
    int played = 0;  // games played to their end
    int best = 0;    // the best score of one game
    int right = 0;   // right answers of all games
    int wrong = 0;   // wrong answers of all games
    int wins1 = 0;   // two-player games won by player 1
    int wins2 = 0;   // two-player games won by player 2
    int draws = 0;   // two-player games drawn

    friend bool operator==(const SceneTally&, const SceneTally&) = default;
};

// One game of the history.
struct PlayedGame {
    std::string when;    // local date and time of its end, "2026-12-24 17:05"
    std::string scene;   // the play screen's scene name
    int right = 0;       // right answers (two players: both together)
    int wrong = 0;       // wrong answers (two players: both together)
    int passes = 0;      // passes used
    double seconds = 0;  // game time from its first question to its end, in tenths
    int score1 = 0;      // two players: player 1's final score
    int score2 = 0;      // two players: player 2's final score

    friend bool operator==(const PlayedGame&, const PlayedGame&) = default;
};

struct Records {
    static constexpr std::size_t kHistoryLength = 200;  // the oldest games make room beyond this
    // The game has 21 play screens; records of more hold some other game's, and written out
    // in full so many would outgrow what the reader takes.
    static constexpr std::size_t kMaxScenes = 64;

    std::map<std::string, SceneTally> scenes;  // by scene name
    std::deque<PlayedGame> history;            // newest first

    friend bool operator==(const Records&, const Records&) = default;
};

// Drops the oldest games beyond the history's length.
void CutHistory(Records& records);
// Keeps the records within what the reader takes: the history cut to its length, and of
// more than kMaxScenes screens those played longest ago dropped (the screens of the
// history's games by their newest game, then the others, most played first).
void KeepWithinLimits(Records& records);

// The records of two games open at once, put together. `base` is what this game last read
// or kept, `mine` what it holds now, `stored` what is kept now (another game may have
// kept its own games since). The games this game played since `base` (the newest games
// of its history, as many as its screens' games played grew) go on top of `stored`: their
// counts added, the best kept where this game beat it. When `mine` is no growth of `base`
// (the records were cleared here), `mine` is kept as it is.
Records MergeRecords(const Records& base, const Records& mine, const Records& stored);

// The text form of the records: a JSON object {"scenes":{NAME:{...}},"history":[...]}.
std::string RecordsToText(const Records& records);
// The most bytes of the text form: two hundred games and every screen's tallies take
// some 30 KiB; much more is not ours.
inline constexpr std::size_t kMaxRecordsSize = 1024 * 1024;

// Reads the text form back; nothing, with the reason in problem, for text that is not
// JSON, of the wrong shape, or with counts or lengths that are negative or out of range.
// What it reads is written back as the same text.
std::optional<Records> RecordsFromText(std::string_view text, std::string& problem);

}  // namespace mathquiz
