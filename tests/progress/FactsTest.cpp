// A child's facts: which questions are facts, the boxes' moves on right, slow and wrong
// answers, what comes back in a round of mistakes, the bounds after a year of daily play,
// the text form and the CSV read back.

#include "progress/Facts.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Random.h"

namespace mathquiz {
namespace {

TEST(FactsTest, QuestionsNameTheirFactOrOnlyTheirOperation) {
    // The operation can be known where the fact is not: 13 x 2 and 26 / 2 lie beyond the tables,
    // whose numbers end at 12, and still count for their operation. A text that is no question
    // gives 0 for both.
    const struct {
        const char* question;
        const char* key;  // "" for no fact
        char op;
    } cases[] = {
        {"3 + 8 =  ?", "3+8", '+'},
        {"20 - 20 =  ?", "20-20", '-'},
        {"7 x 8 =  ?", "7x8", 'x'},
        {"56 / 8 =  ?", "56/8", '/'},
        {"12 + 9 =  ?", "", '+'},
        {"13 x 2 =  ?", "", 'x'},
        {"3 + 4 + 5 =  ?", "", '+'},
        {"26 / 2 =  ?", "", '/'},
        {"hello", "", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a function that leaves op untouched for
        // "hello" is caught.
        char op = 1;
        const std::optional<Fact> fact = FactOfQuestion(c.question, op);
        EXPECT_EQ(fact ? fact->Key() : "", c.key) << c.question;
        EXPECT_EQ(op, c.op) << c.question;
        if (fact) {
            EXPECT_EQ(FactFromKey(c.key), fact);
        }
    }
    // A key has to match exactly: no division by zero, no trailing space and no negative number.
    EXPECT_FALSE(FactFromKey("7/0"));
    EXPECT_FALSE(FactFromKey("7x8 "));
    EXPECT_FALSE(FactFromKey("-1+2"));
}

TEST(FactsTest, ARightQuickAnswerMovesUpASlowOneKeepsAWrongOneSendsBack) {
    FactBook book;
    const Fact fact{'x', 7, 8};
    // A new fact counts as box 1, so the first quick answer brings it to 2. An answer in 3.0
    // seconds still moves up while 3.1 stays. Box 4 begins the known stage, box 5 is the top, and
    // one wrong answer leads from there straight back to 1.
    const struct {
        bool right;
        double seconds;
        int box;
        FactStage stage;
    } steps[] = {
        {true, 1.0, 2, FactStage::Learning},  {true, 3.0, 3, FactStage::Learning},
        {true, 3.1, 3, FactStage::Learning},  {true, 2.0, 4, FactStage::Known},
        {true, 0.5, 5, FactStage::Known},     {true, 0.5, 5, FactStage::Known},
        {false, 1.0, 1, FactStage::Learning},
    };
    // Asked before the loop, because looking into the map with [] there would create the entry.
    EXPECT_EQ(StageOf(book, fact), FactStage::New);
    for (const auto& step : steps) {
        CountAnswer(book, "7 x 8 =  ?", step.right, step.seconds, "2026-12-24 17:05");
        EXPECT_EQ(book.facts["7x8"].box, step.box);
        EXPECT_EQ(StageOf(book, fact), step.stage);
    }
    const FactEntry& entry = book.facts["7x8"];
    EXPECT_EQ(entry.attempts, 7);
    // The slow answer counts as right too. It only failed to move the box.
    EXPECT_EQ(entry.right, 6);
    ASSERT_EQ(entry.last.size(), FactEntry::kLastAnswers);
    // The newest answer stands first: this is the wrong one that ended the steps. Older ones drop
    // off once the list has its full length, which is below the seven given.
    EXPECT_EQ(entry.last.front(), (FactAnswer{1.0, false}));
    ASSERT_EQ(book.days.size(), 1u);
    // The time of day is cut off, so all seven answers fall into one day with 6 right and 1 wrong.
    EXPECT_EQ(book.days[0], (DayTotals{"2026-12-24", 6, 1}));
    EXPECT_EQ(book.operations['x'].attempts, 7);
}

TEST(FactsTest, BoxesFallDueAfterTheirWait) {
    const int today = *DayNumber("2026-12-24");
    EXPECT_EQ(today - *DayNumber("2026-11-24"), 30);
    // Boxes 1 to 5 wait 0, 1, 3, 7 and 30 days. From box 2 on, each is tried on the day before its
    // wait ends and on the day itself.
    const struct {
        int box;
        int daysAgo;
        bool due;
    } cases[] = {{1, 0, true},  {2, 0, false}, {2, 1, true},   {3, 2, false}, {3, 3, true},
                 {4, 6, false}, {4, 7, true},  {5, 29, false}, {5, 30, true}};
    for (const auto& c : cases) {
        FactEntry entry;
        entry.box = c.box;
        entry.day = today - c.daysAgo;
        EXPECT_EQ(IsDue(entry, today), c.due) << c.box << " " << c.daysAgo;
    }
}

// Builds a book directly, because CountAnswer could reach a high box only through a row of quick
// answers. One attempt marks each fact as answered.
FactBook Answered(const std::map<std::string, int>& boxes, int day) {
    FactBook book;
    for (const auto& [key, box] : boxes) {
        FactEntry& entry = book.facts[key];
        entry.box = box;
        entry.attempts = 1;
        entry.day = day;
    }
    return book;
}

TEST(FactsTest, AMissedFactComesBackAndMoreOftenThanAKnownOne) {
    const int today = *DayNumber("2026-12-24");
    // One fact missed, one due, many known and not due, one learning and not due.
    std::map<std::string, int> boxes{{"7x8", 1}, {"6x7", 3}};
    // Thirteen facts in box 5, answered today and so not due for 30 days. They are enough to fill
    // a round of ten beside the two that must come.
    for (int b = 0; b <= 12; ++b) {
        boxes["2x" + std::to_string(b)] = 5;
    }
    FactBook book = Answered(boxes, today);
    // Box 3 waits three days, so this fact falls due exactly today.
    book.facts["6x7"].day = today - 3;
    book.facts["9x9"] = {3, 1, 1, today, {}};  // learning, waits two days more
    std::map<std::string, int> asked;
    std::map<std::string, int> knownAsked;
    // A fixed seed makes the fifty rounds the same on each run, so the comparison of counts below
    // cannot fail by chance.
    platform::SeedRandom(7);
    for (int round = 0; round < 50; ++round) {
        const std::vector<Fact> facts = MistakesRound(book, today);
        ASSERT_EQ(facts.size(), 10u);
        for (const Fact& fact : facts) {
            ++asked[fact.Key()];
        }
        EXPECT_GE(std::count(facts.begin(), facts.end(), Fact{'x', 7, 8}), 1);
        EXPECT_GE(std::count(facts.begin(), facts.end(), Fact{'x', 6, 7}), 1);
        // A fact still being learned whose wait is not over is left out, although known facts that
        // are not due may fill the round.
        EXPECT_EQ(std::count(facts.begin(), facts.end(), Fact{'x', 9, 9}), 0);
    }
    for (int b = 0; b <= 12; ++b) {
        // The missed fact comes at least once in each of the 50 rounds, so it has 50 or more. Each
        // known fact has to stay below it.
        EXPECT_LT(asked["2x" + std::to_string(b)], asked["7x8"]);
    }
    // A child without answers has nothing to repeat, and the result is an empty round rather than
    // invented questions.
    EXPECT_TRUE(MistakesRound(FactBook{}, today).empty());
}

TEST(FactsTest, AYearOfDailyPlayStaysBounded) {
    FactBook book;
    int day = *DayNumber("2026-01-01");
    for (int d = 0; d < 2 * 365; ++d, ++day) {
        // The date of the day number, through the civil calendar's own steps.
        const int z = day + 719468;
        // The calendar repeats after 400 years, which are 146097 days. Day 0 shows the steps: z is
        // 719468, era 4, doe 135080, yoe 369 and doy 306. That gives mp 10, dd 1, mm 1 and the
        // year 369 + 1600 + 1, so 1970-01-01.
        const int era = z / 146097;
        const int doe = z - era * 146097;
        const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const int mp = (5 * doy + 2) / 153;
        const int dd = doy - (153 * mp + 2) / 5 + 1;
        // The years of this reckoning begin in March, which puts the leap day at their end. Months
        // 0 to 9 are March to December, while 10 and 11 are January and February of the next civil
        // year, hence the 1 added below.
        const int mm = mp < 10 ? mp + 3 : mp - 9;
        const int yy = yoe + era * 400 + (mm <= 2 ? 1 : 0);
        char date[64];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d 10:00", yy, mm, dd);
        // Checks DayNumber against a date worked out the other way round. A wrong date would also
        // spoil the counts of days below, so the test stops here.
        ASSERT_EQ(DayNumber(date), day) << date;
        for (int a = 0; a <= 12; ++a) {
            for (int b = 0; b <= 12; ++b) {
                std::ostringstream q;
                q << a << " x " << b << " =  ?";
                // One answer in four is wrong, and adding d moves the wrong ones on each day, so
                // each fact goes up and falls back through the boxes over the two years.
                CountAnswer(book, q.str(), (a + b + d) % 4 != 0, 2.5, date);
            }
        }
        // Not a fact, so it adds the operation "+" but no entry. That is why the book ends with 13
        // times 13 facts, 169, and two operations.
        CountAnswer(book, "123 + 456 =  ?", true, 5.0, date);
    }
    EXPECT_EQ(book.facts.size(), 169u);
    // 730 days were played, so the oldest have been dropped.
    EXPECT_EQ(book.days.size(), kMaxDays);
    EXPECT_EQ(book.operations.size(), 2u);
    const std::string text = FactBookToText(book);
    EXPECT_LT(text.size(), kMaxFactBookSize);
    std::string problem;
    EXPECT_EQ(FactBookFromText(text, problem), book) << problem;
}

TEST(FactsTest, DamagedTextIsRefused) {
    // Apart from wrong kinds of value, these break the book's own rules: a factor of 99, box 6,
    // two right answers in one attempt, a month 13 and an unknown operation. One such entry
    // refuses the whole text.
    for (const char* text :
         {"[]", "{\"facts\":[]}",
          "{\"facts\":{\"7x99\":{\"box\":1,\"attempts\":1,\"right\":1,"
          "\"day\":1,\"last\":[]}}}",
          "{\"facts\":{\"7x8\":{\"box\":6,\"attempts\":1,\"right\":1,\"day\":1,\"last\":[]}}}",
          "{\"facts\":{\"7x8\":{\"box\":2,\"attempts\":1,\"right\":2,\"day\":1,\"last\":[]}}}",
          "{\"days\":[[\"2026-13-01\",1,1]]}", "{\"operations\":{\"%\":{\"attempts\":1}}}"}) {
        std::string problem;
        EXPECT_FALSE(FactBookFromText(text, problem)) << text;
        EXPECT_FALSE(problem.empty());
    }
}

TEST(FactsTest, TheCsvReadsBackAsTheDaysAndFacts) {
    FactBook book;
    CountAnswer(book, "7 x 8 =  ?", false, 4.0, "2026-12-23 09:00");
    CountAnswer(book, "3 + 4 =  ?", true, 1.0, "2026-12-24 09:00");
    CountAnswer(book, "3 + 4 =  ?", true, 1.0, "2026-12-24 09:01");
    CountAnswer(book, "3 + 4 =  ?", true, 1.0, "2026-12-24 09:02");
    std::istringstream csv(FactBookCsv(book, "Ayşe \"Ay\""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(csv, line);) {
        lines.push_back(line);
    }
    // Days come first, oldest at the top, then facts by key. Quotes in the child's name are
    // doubled and the name is quoted. A day leaves its last three fields empty, so all rows have
    // eight. Three quick answers took 3+4 from box 1 to 4, hence "known".
    const std::vector<std::string> expected = {
        "kind,name,child,right,wrong,box,attempts,state",
        "day,2026-12-23,\"Ayşe \"\"Ay\"\"\",0,1,,,",
        "day,2026-12-24,\"Ayşe \"\"Ay\"\"\",3,0,,,",
        "fact,3+4,\"Ayşe \"\"Ay\"\"\",3,0,4,3,known",
        "fact,7x8,\"Ayşe \"\"Ay\"\"\",0,1,1,1,learning",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace mathquiz
