#pragma once
// What the game knows of one child's facts: for every basic fact the child has been
// asked (addition and subtraction within 20, multiplication and division within the
// tables 0 to 12) its attempts, right answers, the last answers' times and a box from 1
// to 5; for larger questions only their operation's counts; and one line of totals per
// day. A right answer within kQuickAnswer seconds moves a fact up one box, a wrong one
// sends it to box 1, a right but slow one keeps it. Boxes 1 to 3 are learning, 4 and 5
// known; a fact never asked is new.
//
// The text form is the per-child progress document; what it holds is bounded (one entry
// per fact, kMaxDays lines of days) so a year of daily play stays small. Also here: the
// CSV a parent exports, and the questions of a round of the child's mistakes.

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mathquiz {

// A fact such as 7 x 8: its operation ('+', '-', 'x', '/') and two operands.
struct Fact {
    char op = '+';
    int a = 0;
    int b = 0;

    int Result() const;
    // "7x8", "12-5", "56/8": its name in the progress document, the CSV and the driver.
    std::string Key() const;
    // "7 × 8", as the screens show it.
    std::string Shown() const;
    friend auto operator<=>(const Fact&, const Fact&) = default;
};

// Whether the operation and operands make a basic fact.
bool IsBasicFact(const Fact& fact);
// The fact of a key, or nothing for one that names no basic fact.
std::optional<Fact> FactFromKey(std::string_view key);
// The fact of a question as the play screens show it ("3 + 8 =  ?", "56 ÷ 8 =  ?");
// nothing for a question of more operands or larger numbers. op is set to the question's
// operation whenever the question has one (for larger questions too), or to 0.
std::optional<Fact> FactOfQuestion(std::string_view question, char& op);

// One answer, as a tap on a grid's cell shows it.
struct FactAnswer {
    double seconds = 0;  // from the question's showing, in tenths
    bool right = false;
    friend bool operator==(const FactAnswer&, const FactAnswer&) = default;
};

enum class FactStage { New, Learning, Known };

struct FactEntry {
    static constexpr std::size_t kLastAnswers = 5;
    int box = 1;  // 1 to 5
    int attempts = 0;
    int right = 0;
    int day = 0;                  // the day of the last answer, as DayNumber
    std::deque<FactAnswer> last;  // the last answers, newest first
    friend bool operator==(const FactEntry&, const FactEntry&) = default;
};

struct DayTotals {
    std::string day;  // "2026-12-24"
    int right = 0;
    int wrong = 0;
    friend bool operator==(const DayTotals&, const DayTotals&) = default;
};

struct OperationTotals {
    int attempts = 0;
    int right = 0;
    friend bool operator==(const OperationTotals&, const OperationTotals&) = default;
};

inline constexpr double kQuickAnswer = 3.0;  // seconds: a right answer within this moves up
inline constexpr int kTopBox = 5;
inline constexpr std::size_t kMaxDays = 400;  // the oldest days make room beyond this

struct FactBook {
    std::map<std::string, FactEntry> facts;      // by Fact::Key
    std::deque<DayTotals> days;                  // oldest first
    std::map<char, OperationTotals> operations;  // every answer, by its operation

    friend bool operator==(const FactBook&, const FactBook&) = default;
};

// The days from 1970-01-01 of a date "2026-12-24" (the rest of the text is not read);
// nothing for a text that is no date.
std::optional<int> DayNumber(std::string_view date);

// Counts one answer of a single-player question for the child: `question` as shown,
// `seconds` it took on the game's clock, `when` the local date and time.
void CountAnswer(FactBook& book, std::string_view question, bool right, double seconds,
                 std::string_view when);
// The same for a fact already known.
void CountFactAnswer(FactBook& book, const Fact& fact, bool right, double seconds,
                     std::string_view when);

FactStage StageOf(const FactBook& book, const Fact& fact);
// Whether a fact in its box is due again on `today` (a day number): box 2 after a day,
// 3 after 3 days, 4 after a week, 5 after a month; box 1 always.
bool IsDue(const FactEntry& entry, int today);

// The questions of a round of the child's mistakes, `count` of them: every box-1 fact,
// then the facts whose box is due, mixed with a few known ones; facts repeat when there
// are too few.  Empty when the child has no fact yet.
// Draws through platform::RandomRange.
std::vector<Fact> MistakesRound(const FactBook& book, int today, std::size_t count = 10);

// Every basic fact of the progress screen's grids: the multiplication facts 0 to 12 by 0
// to 12 and the addition facts to 10 + 10.
inline constexpr int kGridTable = 12;
inline constexpr int kGridAddition = 10;

// The text form: {"facts":{KEY:{"box":..,"attempts":..,"right":..,"day":..,"last":[[s,1],..]}},
// "days":[["2026-12-24",right,wrong],..],"operations":{"x":{"attempts":..,"right":..}}}.
std::string FactBookToText(const FactBook& book);
inline constexpr std::size_t kMaxFactBookSize = 512 * 1024;
// Nothing, with the reason, for text that is not JSON or of the wrong shape.
std::optional<FactBook> FactBookFromText(std::string_view text, std::string& problem);

// The CSV a parent exports: a header, one line per day, then one per fact with its state.
std::string FactBookCsv(const FactBook& book, std::string_view child);

}  // namespace mathquiz
