/*
 * Turns a child's answers into a progress record, and that record into practice rounds, a stored
 * text and a CSV. CountAnswer reads the fact out of a shown question and hands it to
 * CountFactAnswer, which updates the day's line, the operation's totals and the fact's entry; a
 * question without a basic fact reaches at most the first two. StageOf, IsDue and MistakesRound go
 * by the box and day in that entry. Entries are stored under Fact::Key, so FactFromKey has to go
 * on reading what Key writes. FactBookFromText refuses what goes beyond the limits the counting
 * keeps, so the two have to change together.
 */
#include "progress/Facts.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Random.h"

namespace mathquiz {
namespace {

using nlohmann::json;

constexpr int kWithin = 20;  // addition and subtraction facts stay within this
// The operation characters accepted in keys and questions and as names of the operation totals. A
// new operation also needs a case in Fact::Result and IsBasicFact.
constexpr std::string_view kOperations = "+-x/";
// The days a box waits before it is due again (box 1 is due at once).
constexpr std::array<int, kTopBox + 1> kBoxWait = {0, 0, 1, 3, 7, 30};
constexpr std::size_t kKnownInRound = 2;  // known facts mixed into a round of mistakes

// Rounds to one decimal, so 2.36 becomes 2.4. The clamp keeps the value within 0 to 1e6, the range
// FactBookFromText accepts when the record is read back.
double Tenths(double seconds) {
    return std::round(std::clamp(seconds, 0.0, 1e6) * 10.0) / 10.0;
}

// Stops at INT_MAX instead of overflowing. The room left is compared before adding, which works
// because totals and amounts are never negative here.
void Add(int& total, int amount) {
    total = amount > INT_MAX - total ? INT_MAX : total + amount;
}

// Reads a number from the front of the text and removes it, so calls can follow one another. On
// failure the text is left untouched. A negative number or one too large for an int fails, and so
// does a leading space, which is why FactOfQuestion skips spaces first.
bool ParseNumber(std::string_view& text, int& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    if (result.ec != std::errc() || result.ptr == text.data() || out < 0) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(result.ptr - text.data()));
    return true;
}

void SkipSpaces(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
}

// Accepts only an integer from low to high. The range is checked on the JSON value before the
// conversion to int, so 3000000000 is refused rather than cut down to some other number. On
// failure out keeps its value.
bool ReadCount(const json& object, const char* key, int low, int high, int& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer() || *it < low || *it > high) {
        return false;
    }
    out = it->get<int>();
    return true;
}

// Puts the text in quotes and doubles the quotes inside it, so commas and line breaks in a child's
// name stay within one field: Al "Bo" becomes "Al ""Bo""".
std::string CsvField(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

const char* StageName(FactStage stage) {
    switch (stage) {
        case FactStage::New:
            return "new";
        case FactStage::Learning:
            return "learning";
        case FactStage::Known:
            return "known";
    }
    return "new";
}

}  // namespace

// Gives 0 for a division by zero or an unknown operation. Division drops any remainder, but a
// basic fact has none.
int Fact::Result() const {
    switch (op) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case 'x':
            return a * b;
        case '/':
            return b == 0 ? 0 : a / b;
        default:
            return 0;
    }
}

std::string Fact::Key() const {
    // No spaces and the plain operation character, since FactFromKey reads exactly this form.
    // Changing it would make the facts in stored documents unreadable.
    return std::to_string(a) + op + std::to_string(b);
}

std::string Fact::Shown() const {
    const char* sign = op == 'x' ? " × " : op == '/' ? " ÷ " : op == '-' ? " − " : " + ";
    return std::to_string(a) + sign + std::to_string(b);
}

bool IsBasicFact(const Fact& fact) {
    const int a = fact.a;
    const int b = fact.b;
    if (a < 0 || b < 0) {
        return false;
    }
    switch (fact.op) {
        case '+':
            // Compares b with what is left of 20 instead of adding, so large operands cannot
            // overflow: 15 + 5 passes and 15 + 6 does not.
            return a <= kWithin && b <= kWithin - a;
        case '-':
            // b may not exceed a, so no result is negative.
            return a <= kWithin && b <= a;
        case 'x':
            return a <= kGridTable && b <= kGridTable;
        case '/':
            // b >= 1 has to come first, as it guards the remainder and the division. The quotient
            // is limited like the divisor: 56/8 passes, 57/8 leaves a remainder, and 104/8 gives
            // 13, which is past the table.
            return b >= 1 && b <= kGridTable && a % b == 0 && a / b <= kGridTable;
        default:
            return false;
    }
}

// The whole key has to be used up, so "7x8" is read but "7x8 " is not. IsBasicFact then refuses
// well-formed keys out of range, such as "13x2".
std::optional<Fact> FactFromKey(std::string_view key) {
    Fact fact;
    if (!ParseNumber(key, fact.a) || key.empty() || kOperations.find(key.front()) == key.npos) {
        return std::nullopt;
    }
    fact.op = key.front();
    key.remove_prefix(1);
    if (!ParseNumber(key, fact.b) || !key.empty() || !IsBasicFact(fact)) {
        return std::nullopt;
    }
    return fact;
}

// Reads operands and operators in turn until something other than an operator follows a number,
// such as the "=". The op it leaves behind tells CountAnswer what to count when there is no basic
// fact: "12 x 30 =  ?" returns nothing but sets op to 'x'.
std::optional<Fact> FactOfQuestion(std::string_view question, char& op) {
    op = 0;
    std::vector<int> operands;
    for (;;) {
        SkipSpaces(question);
        int value = 0;
        if (!ParseNumber(question, value)) {
            return std::nullopt;
        }
        operands.push_back(value);
        SkipSpaces(question);
        if (question.empty() || kOperations.find(question.front()) == question.npos) {
            break;
        }
        // A question that mixes operations belongs to no single one, so op goes back to 0 and
        // CountAnswer counts nothing for it.
        if (op != 0 && op != question.front()) {
            op = 0;
            return std::nullopt;
        }
        op = question.front();
        question.remove_prefix(1);
    }
    // A chain such as 2 + 3 + 4 stops here with op still '+', so it counts for addition but not
    // for a fact.
    if (operands.size() != 2 || op == 0) {
        return std::nullopt;
    }
    const Fact fact{op, operands[0], operands[1]};
    if (!IsBasicFact(fact)) {
        return std::nullopt;
    }
    return fact;
}

std::optional<int> DayNumber(std::string_view date) {
    int y = 0;
    int m = 0;
    int d = 0;
    // The length is checked first, as the two reads after it need at least eight characters.
    if (date.size() < 10 || date[4] != '-' || date[7] != '-') {
        return std::nullopt;
    }
    std::string_view ys = date.substr(0, 4);
    std::string_view ms = date.substr(5, 2);
    std::string_view ds = date.substr(8, 2);
    // Each part has to be digits to its end, which is what the empty() tests check.
    if (!ParseNumber(ys, y) || !ys.empty() || !ParseNumber(ms, m) || !ms.empty() ||
        !ParseNumber(ds, d) || !ds.empty() || m < 1 || m > 12 || d < 1 || d > 31) {
        return std::nullopt;
    }
    // Days from the civil date (Howard Hinnant's algorithm).
    y -= m <= 2 ? 1 : 0;
    // January and February count as the end of the year before, which puts the leap day last in
    // its year. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097
    // + 135080 is 719468, so the result is 0.
    const int era = y / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

namespace {

// Adds one answer to the line of its day. A time that does not begin with a date is not counted by
// day.
void CountDay(FactBook& book, std::string_view when, bool right) {
    const std::string day(when.substr(0, std::min<std::size_t>(when.size(), 10)));
    if (!DayNumber(day)) {
        return;
    }
    // Only the newest line is compared, so the lines stay oldest first as long as answers arrive
    // in date order.
    if (book.days.empty() || book.days.back().day != day) {
        book.days.push_back({day, 0, 0});
        // FactBookFromText refuses a document with more than kMaxDays days, so the oldest line
        // goes as soon as a new one exceeds that.
        while (book.days.size() > kMaxDays) {
            book.days.pop_front();
        }
    }
    Add(right ? book.days.back().right : book.days.back().wrong, 1);
}

void CountOperation(FactBook& book, char op, bool right) {
    OperationTotals& totals = book.operations[op];
    Add(totals.attempts, 1);
    Add(totals.right, right ? 1 : 0);
}

}  // namespace

// Updates all three parts of the book, so a caller must not count the day or the operation itself.
// A fact not met before gets a fresh entry in box 1, and a quick right first answer moves it
// straight to box 2.
void CountFactAnswer(FactBook& book, const Fact& fact, bool right, double seconds,
                     std::string_view when) {
    CountDay(book, when, right);
    CountOperation(book, fact.op, right);
    FactEntry& entry = book.facts[fact.Key()];
    Add(entry.attempts, 1);
    Add(entry.right, right ? 1 : 0);
    // From box 3, a right answer in 2.8 seconds leads to box 4, one in 3.5 seconds stays in box 3,
    // and a wrong one goes to box 1. The unrounded time decides: 3.04 is stored as 3.0 but is not
    // quick.
    if (!right) {
        entry.box = 1;
    } else if (seconds <= kQuickAnswer) {
        entry.box = std::min(entry.box + 1, kTopBox);
    }
    // A time without a readable date keeps the day of the earlier answer.
    entry.day = DayNumber(when).value_or(entry.day);
    entry.last.push_front({Tenths(seconds), right});
    if (entry.last.size() > FactEntry::kLastAnswers) {
        entry.last.pop_back();
    }
}

// Counts in full when the question holds a basic fact, by day and operation when only its
// operation is known, and not at all when op is 0.
void CountAnswer(FactBook& book, std::string_view question, bool right, double seconds,
                 std::string_view when) {
    char op = 0;
    if (const std::optional<Fact> fact = FactOfQuestion(question, op)) {
        CountFactAnswer(book, *fact, right, seconds, when);
        return;
    }
    if (op != 0) {
        CountDay(book, when, right);
        CountOperation(book, op, right);
    }
}

FactStage StageOf(const FactBook& book, const Fact& fact) {
    const auto it = book.facts.find(fact.Key());
    // A stored entry may have no attempts, and such a fact is still new.
    if (it == book.facts.end() || it->second.attempts == 0) {
        return FactStage::New;
    }
    return it->second.box >= 4 ? FactStage::Known : FactStage::Learning;
}

bool IsDue(const FactEntry& entry, int today) {
    // The clamp keeps the index inside kBoxWait whatever the entry holds. A fact in box 4 answered
    // on day 100 is due from day 107.
    const int box = std::clamp(entry.box, 1, kTopBox);
    return today - entry.day >= kBoxWait[static_cast<std::size_t>(box)];
}

// Sorts the asked facts into three lists, draws from them in order of need, fills up with repeats
// and shuffles. The same book gives different rounds, as both the draw and the shuffle are random.
std::vector<Fact> MistakesRound(const FactBook& book, int today, std::size_t count) {
    const auto random = platform::RandomRange;
    std::vector<Fact> missed;  // box 1
    std::vector<Fact> due;     // boxes 2 to 5, due again
    std::vector<Fact> known;   // boxes 4 and 5
    for (const auto& [key, entry] : book.facts) {
        const std::optional<Fact> fact = FactFromKey(key);
        if (!fact || entry.attempts == 0) {
            continue;
        }
        if (entry.box <= 1) {
            missed.push_back(*fact);
        } else if (IsDue(entry, today)) {
            // Facts that are due were taken by the test before, so known holds only those still
            // waiting. A fact in box 2 or 3 that is not due goes into no list.
            due.push_back(*fact);
        } else if (entry.box >= 4) {
            known.push_back(*fact);
        }
    }
    std::vector<Fact> round;
    // Moves random facts from a list into the round until the list is empty, its share is used up
    // or the round is full. Erasing each drawn fact keeps it from being drawn twice. The index
    // relies on random leaving out its upper bound.
    auto take = [&](std::vector<Fact>& from, std::size_t most) {
        while (!from.empty() && most > 0 && round.size() < count) {
            const auto at = static_cast<std::size_t>(random(0, static_cast<int>(from.size())));
            round.push_back(from[at]);
            from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
            --most;
        }
    };
    const std::size_t forKnown = std::min(kKnownInRound, known.size());
    take(missed, count - forKnown);
    take(due, count - forKnown);
    take(known, count);
    // Has to come before the repeats, which divide by the number of distinct facts.
    if (round.empty()) {
        return round;
    }
    // Too few facts for a whole round: the missed ones come round again first.
    const std::size_t distinct = round.size();
    // Copies the round from its start. With 3 distinct facts and a count of 10, the first one
    // comes 4 times and the others 3 times. distinct is fixed beforehand because round grows in
    // the loop.
    for (std::size_t i = 0; round.size() < count; ++i) {
        round.push_back(round[i % distinct]);
    }
    // Mixed, so the known ones are not all at the end.
    for (std::size_t i = round.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random(0, static_cast<int>(i)));
        std::swap(round[i - 1], round[j]);
    }
    return round;
}

// Writes right as 1 or 0 and each answer as a pair to keep the document short. Names and shapes
// have to match what FactBookFromText checks.
std::string FactBookToText(const FactBook& book) {
    json facts = json::object();
    for (const auto& [key, entry] : book.facts) {
        json last = json::array();
        for (const FactAnswer& answer : entry.last) {
            last.push_back(json::array({answer.seconds, answer.right ? 1 : 0}));
        }
        facts[key] = {{"box", entry.box},
                      {"attempts", entry.attempts},
                      {"right", entry.right},
                      {"day", entry.day},
                      {"last", std::move(last)}};
    }
    json days = json::array();
    for (const DayTotals& day : book.days) {
        days.push_back(json::array({day.day, day.right, day.wrong}));
    }
    json operations = json::object();
    for (const auto& [op, totals] : book.operations) {
        operations[std::string(1, op)] = {{"attempts", totals.attempts}, {"right", totals.right}};
    }
    return json{{"facts", std::move(facts)},
                {"days", std::move(days)},
                {"operations", std::move(operations)}}
        .dump();
}

// Builds the book in a local variable and returns it only when everything has passed, so a damaged
// document never yields half a book.
std::optional<FactBook> FactBookFromText(std::string_view text, std::string& problem) {
    // The last argument turns exceptions off: bad JSON gives a discarded value, which is tested
    // next. The object test also has to come before value(), which throws on other kinds.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    FactBook book;
    // A part left out reads as empty, so "{}" gives an empty book. value() returns a new object,
    // which the const reference keeps alive to the end of the function.
    const json& facts = document.value("facts", json::object());
    const json& days = document.value("days", json::array());
    const json& operations = document.value("operations", json::object());
    if (!facts.is_object() || !days.is_array() || !operations.is_object()) {
        problem = "its \"facts\", \"days\" or \"operations\" are of the wrong kind";
        return std::nullopt;
    }
    for (const auto& [key, value] : facts.items()) {
        FactEntry entry;
        const auto last = value.is_object() ? value.find("last") : value.end();
        // The order matters: the object test guards the lookups, and attempts is read before right
        // because it is the upper limit for right.
        if (!FactFromKey(key) || !value.is_object() ||
            !ReadCount(value, "box", 1, kTopBox, entry.box) ||
            !ReadCount(value, "attempts", 0, INT_MAX, entry.attempts) ||
            !ReadCount(value, "right", 0, entry.attempts, entry.right) ||
            !ReadCount(value, "day", INT_MIN, INT_MAX, entry.day) || last == value.end() ||
            !last->is_array() || last->size() > FactEntry::kLastAnswers) {
            // Only the first 16 characters of the key go into the message, so a very long key
            // cannot flood it.
            problem = "the fact \"" + key.substr(0, 16) + "\" is not one the game keeps";
            return std::nullopt;
        }
        for (const json& answer : *last) {
            if (!answer.is_array() || answer.size() != 2 || !answer[0].is_number() ||
                answer[0] < 0 || answer[0] > 1e6 || !answer[1].is_number_integer() ||
                (answer[1] != 0 && answer[1] != 1)) {
                problem = "an answer of the fact \"" + key.substr(0, 16) + "\" is damaged";
                return std::nullopt;
            }
            entry.last.push_back({Tenths(answer[0].get<double>()), answer[1] == 1});
        }
        book.facts[key] = std::move(entry);
    }
    // Checked before the loop, so an overlong list is refused without being read.
    if (days.size() > kMaxDays) {
        problem = "it holds more than " + std::to_string(kMaxDays) + " days";
        return std::nullopt;
    }
    for (const json& day : days) {
        DayTotals totals;
        // The kind and size tests come first, since get_ref and the indexing need them to hold.
        if (!day.is_array() || day.size() != 3 || !day[0].is_string() ||
            day[0].get_ref<const std::string&>().size() != 10 ||
            !DayNumber(day[0].get_ref<const std::string&>()) || !day[1].is_number_integer() ||
            !day[2].is_number_integer() || day[1] < 0 || day[2] < 0 || day[1] > INT_MAX ||
            day[2] > INT_MAX) {
            problem = "a line of its days is damaged";
            return std::nullopt;
        }
        book.days.push_back({day[0].get<std::string>(), day[1].get<int>(), day[2].get<int>()});
    }
    for (const auto& [key, value] : operations.items()) {
        OperationTotals totals;
        if (key.size() != 1 || kOperations.find(key[0]) == kOperations.npos || !value.is_object() ||
            !ReadCount(value, "attempts", 0, INT_MAX, totals.attempts) ||
            !ReadCount(value, "right", 0, totals.attempts, totals.right)) {
            problem = "the totals of an operation are damaged";
            return std::nullopt;
        }
        book.operations[key[0]] = totals;
    }
    return book;
}

// Day and fact lines share one header of eight columns. A day has no box, attempts or state, so
// its line ends in three empty fields.
std::string FactBookCsv(const FactBook& book, std::string_view child) {
    std::string csv = "kind,name,child,right,wrong,box,attempts,state\n";
    const std::string who = CsvField(child);
    for (const DayTotals& day : book.days) {
        csv += "day," + day.day + "," + who + "," + std::to_string(day.right) + "," +
               std::to_string(day.wrong) + ",,,\n";
    }
    for (const auto& [key, entry] : book.facts) {
        const std::optional<Fact> fact = FactFromKey(key);
        if (!fact) {
            continue;
        }
        // Wrong answers are not stored but worked out from attempts and right: 9 attempts with 7
        // right give 2. The key goes in unquoted, as a key that passed FactFromKey holds only
        // digits and an operation character.
        csv += "fact," + key + "," + who + "," + std::to_string(entry.right) + "," +
               std::to_string(entry.attempts - entry.right) + "," + std::to_string(entry.box) +
               "," + std::to_string(entry.attempts) + "," + StageName(StageOf(book, *fact)) + "\n";
    }
    return csv;
}

}  // namespace mathquiz
