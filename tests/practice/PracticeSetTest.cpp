// Practice sets as documents: what is read, what is refused (with the field named), the
// canonical form that records and kept sets go by, the browser link's base64url and the
// records' short names.

#include <gtest/gtest.h>

#include <string>

#include "practice/PracticeBook.h"
#include "practice/PracticeSet.h"

namespace mathquiz {
namespace {

using Op = PracticeOperation;
using Shape = PracticeShape;

// Reads a text that the test expects to be valid. The failed check does not stop the test:
// value_or then hands back a default-built set, so the comparisons that follow still run and the
// log carries the text with the reader's own reason.
PracticeSet Read(const std::string& text) {
    std::string problem;
    const auto set = PracticeSetFromText(text, problem);
    EXPECT_TRUE(set) << text << ": " << problem;
    return set.value_or(PracticeSet{});
}

TEST(PracticeSetDocument, TheIssuesExampleReadsAndWritesBackCanonically) {
    const PracticeSet set = Read(
        R"({"operations":["/","x"],"tables":[10,2,5],"largest":20,"shapes":["first","result","second"],)"
        R"("answers":"typed","seconds":0,"length":20})");
    // The text gives "/" before "x" and the tables as 10, 2, 5. The set holds both lists in one
    // fixed order, so the order in which choices were made cannot make two equal sets differ.
    EXPECT_EQ(set.operations, (std::vector<Op>{Op::Multiplication, Op::Division}));
    EXPECT_EQ(set.tables, (std::vector<int>{2, 5, 10}));
    EXPECT_EQ(set.shapes, (std::vector<Shape>{Shape::Result, Shape::Second, Shape::First}));
    EXPECT_TRUE(set.typed);
    EXPECT_EQ(set.seconds, 0);
    EXPECT_EQ(set.length, 20);
    // No addition or subtraction: the largest number is no part of the set.
    EXPECT_EQ(PracticeSetToText(set),
              R"({"operations":["x","/"],"tables":[2,5,10],"shapes":["result","second","first"],)"
              R"("answers":"typed","seconds":0,"length":20})");
    // The canonical text has no "largest", yet reading it gives an equal set. Reading has to be
    // stable under a round trip, or a shared set would not match the one it came from.
    EXPECT_EQ(Read(PracticeSetToText(set)), set);
}

TEST(PracticeSetDocument, LeftOutFieldsTakeTheFirstVisitsValues) {
    // An object without fields is a valid document. Only a field that is present can be wrong,
    // which is why most cases of the refusal test below hold just one or two fields.
    EXPECT_EQ(Read("{}"), DefaultPracticeSet());
    const PracticeSet addition = Read(R"({"operations":["+"],"largest":1000,"length":0})");
    EXPECT_EQ(addition.largest, 1000);
    // In the text, length 0 stands for play until three wrong answers and not for a round without
    // questions.
    EXPECT_EQ(addition.length, PracticeSet::kUntilThreeWrong);
    // With "+" alone the roles turn round: "largest" is written and "tables" is left out, since
    // only multiplication and division draw on the tables.
    EXPECT_EQ(PracticeSetToText(addition),
              R"({"operations":["+"],"largest":1000,"shapes":["result"],"answers":"choices",)"
              R"("seconds":0,"length":0})");
}

TEST(PracticeSetDocument, ABadOrUnknownFieldIsRefusedByName) {
    struct Case {
        const char* text;
        const char* named;  // in the message
    };
    // Each text breaks one rule. Lists refuse repeats and unknown entries, and the tables stop at
    // 12. Numbers must be among those offered and written as integers, so 20.0 is refused although
    // its value is 20. The last two texts fail before a field is looked at, and their message
    // speaks of the JSON object.
    const Case cases[] = {
        {R"({"operations":[]})", "\"operations\""},
        {R"({"operations":["*"]})", "\"operations\""},
        {R"({"operations":["x","x"]})", "\"operations\""},
        {R"({"operations":"x"})", "\"operations\""},
        {R"({"tables":[13]})", "\"tables\""},
        {R"({"tables":[-1]})", "\"tables\""},
        {R"({"tables":[2.5]})", "\"tables\""},
        {R"({"tables":[2,2]})", "\"tables\""},
        {R"({"operations":["x"],"tables":[]})", "\"tables\""},
        {R"({"largest":50})", "\"largest\""},
        {R"({"largest":"20"})", "\"largest\""},
        {R"({"shapes":["middle"]})", "\"shapes\""},
        {R"({"shapes":[]})", "\"shapes\""},
        {R"({"answers":"spoken"})", "\"answers\""},
        {R"({"seconds":15})", "\"seconds\""},
        {R"({"seconds":true})", "\"seconds\""},
        {R"({"length":25})", "\"length\""},
        {R"({"length":20.0})", "\"length\""},
        {R"({"colour":"red"})", "unknown field \"colour\""},
        {R"([1,2])", "JSON object"},
        {R"({"operations":)", "JSON object"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left from the case before cannot satisfy
        // the search below.
        std::string problem;
        EXPECT_FALSE(PracticeSetFromText(c.text, problem)) << c.text;
        EXPECT_NE(problem.find(c.named), std::string::npos) << c.text << " -> " << problem;
    }
}

TEST(PracticeSetDocument, UnusedFieldsDoNotMakeAnotherSet) {
    PracticeSet a = DefaultPracticeSet();
    a.operations = {Op::Addition};
    a.tables = {7};
    PracticeSet b = a;
    b.tables = {3, 4};
    // Plain comparison looks at the tables even where the operations make no use of them. Code
    // that asks whether two sets are the same for a player has to compare canonical forms, as the
    // next check does.
    EXPECT_NE(a, b);
    EXPECT_EQ(CanonicalPracticeSet(a), CanonicalPracticeSet(b));
    EXPECT_EQ(PracticeRecordName(a), PracticeRecordName(b));
}

TEST(PracticeSetDocument, NamesSayWhatTheSetHolds) {
    const PracticeSet set = Read(
        R"({"operations":["x"],"tables":[2,5,10],"shapes":["second","first"],"answers":"typed"})");
    // The name lists the tables in order and leaves out what is plain or unused: no "up to"
    // without + or -, and no time when seconds is 0.
    EXPECT_EQ(PracticeSetName(set, false), "x 2, 5, 10 · missing numbers · typed · 20 questions");
    EXPECT_EQ(PracticeSetName(set, true), "x 2, 5, 10 · eksik sayılar · yazarak · 20 soru");
    const PracticeSet mixed = Read(
        R"({"operations":["+","-","x","/"],"tables":[0,12],"largest":100,"seconds":10,"length":0})");
    // Here the parts missing above appear: "up to 100" because of + and -, and "10 s" for the
    // time. Choices and the result shape are the unnamed ordinary case.
    EXPECT_EQ(PracticeSetName(mixed, false), "+ - x / 0, 12; up to 100 · 10 s · to 3 wrong");
}

TEST(PracticeSetLink, Base64UrlCarriesEveryByteBothWays) {
    // Lengths 0 to 3 cover each remainder of a division by three, where the encoding ends
    // differently. The string with the zero byte needs its length 5 given: without it the
    // constructor would stop at that byte and keep two characters.
    for (const std::string& text :
         {std::string(""), std::string("a"), std::string("ab"), std::string("abc"),
          std::string("\xff\xfe\x00?>", 5), PracticeSetToText(DefaultPracticeSet())}) {
        const std::string encoded = Base64UrlEncode(text);
        EXPECT_EQ(encoded.find_first_of("+/="), std::string::npos) << encoded;
        EXPECT_EQ(Base64UrlDecode(encoded), text);
    }
    // The bits of fb ff split into 111110, 111111 and 1111, the last filled up with two zeros.
    // These are 62, 63 and 60, written as "-", "_" and "8", so both characters that differ from
    // plain base64 are seen.
    EXPECT_EQ(Base64UrlEncode("\xfb\xff"), "-_8");
    EXPECT_EQ(Base64UrlDecode("e30="), "{}");  // padding, as some mail programs add it
    EXPECT_FALSE(Base64UrlDecode("e30*"));
    // Four characters carry three bytes. A fifth alone brings six bits, too few for one more byte.
    EXPECT_FALSE(Base64UrlDecode("abcde"));  // no encoding is that long
}

TEST(PracticeSetRecords, TheShortNameFitsTheRecordsAndReadsBack) {
    // All operations, tables and shapes at once, with the longest choice for each remaining part,
    // to put the length of the name under the greatest strain.
    const PracticeSet widest = Read(
        R"({"operations":["+","-","x","/"],"tables":[0,1,2,3,4,5,6,7,8,9,10,11,12],"largest":1000,)"
        R"("shapes":["result","second","first"],"answers":"choices","seconds":30,"length":30})");
    EXPECT_LE(PracticeRecordName(widest).size(), 64u);
    for (const PracticeSet& set : {widest, DefaultPracticeSet()}) {
        // The name carries only what the set uses, so what reads back is the canonical set. An
        // unreadable name would give an empty optional, which is unequal to any set and fails here
        // too.
        EXPECT_EQ(PracticeSetOfRecordName(PracticeRecordName(set)), CanonicalPracticeSet(set));
    }
    EXPECT_EQ(PracticeRecordName(DefaultPracticeSet()), "Practice x t424 r choices 0s 20");
    // Refused in turn: a name without the prefix, the prefix alone, a name without its length, a
    // time that is not offered, and a number with a leading zero. The last keeps one spelling for
    // each set, so its records cannot be split between two names.
    for (const char* name :
         {"EasyAddition", "Practice ", "Practice x t424 r choices 0s",
          "Practice x t424 r choices 7s 20", "Practice x t0424 r choices 0s 20"}) {
        EXPECT_FALSE(PracticeSetOfRecordName(name)) << name;
    }
}

}  // namespace
}  // namespace mathquiz
