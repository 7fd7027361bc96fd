#pragma once
// A practice set: what a parent or teacher chooses for a child to practise, as a small
// JSON document that is the same on the desktop, in a browser link and in the driver:
//
//   {"operations":["x","/"],"tables":[2,5,10],"largest":20,
//    "shapes":["result","second","first"],"answers":"typed","seconds":0,"length":20}
//
// Every field may be left out (it takes the value shown by Defaults()); a field of the
// wrong kind, a value the game does not offer, a repeated entry or a field the game does
// not know refuses the whole document, with a message that names the field. The set's
// canonical form is its document with the operations, tables and shapes in a fixed order
// and without the fields it has no use for (the tables without multiplication or
// division, the largest number without addition or subtraction): two documents that ask
// for the same practice have the same canonical form, which the records and the kept
// sets go by.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mathquiz {

enum class PracticeOperation { Addition, Subtraction, Multiplication, Division };
// Which number of `a op b = c` is asked for: c, b or a.
enum class PracticeShape { Result, Second, First };

struct PracticeSet {
    static constexpr int kLargestTable = 12;
    static constexpr int kUntilThreeWrong = 0;  // the length of a round with no set count

    std::vector<PracticeOperation> operations;  // at least one, in the order above
    std::vector<int> tables;                    // 0 to 12, ascending (multiplication, division)
    int largest = 20;                           // 10, 20, 100 or 1000 (addition, subtraction)
    std::vector<PracticeShape> shapes;          // at least one, in the order above
    bool typed = false;                         // typed on a keypad, else four choices
    int seconds = 0;                            // time per question: 0 (none), 5, 10, 20, 30
    int length = 20;                            // questions: 10, 20, 30, or 0: three wrong

    bool Has(PracticeOperation operation) const;
    bool Has(PracticeShape shape) const;
    bool UsesTables() const;   // multiplication or division
    bool UsesLargest() const;  // addition or subtraction

    friend bool operator==(const PracticeSet&, const PracticeSet&) = default;
};

// The values the setup screen offers, in its order.
inline constexpr int kPracticeLargest[] = {10, 20, 100, 1000};
inline constexpr int kPracticeSeconds[] = {0, 5, 10, 20, 30};
inline constexpr int kPracticeLengths[] = {10, 20, 30, PracticeSet::kUntilThreeWrong};

// The set a first visit to the setup screen shows: the 2, 5 and 10 times tables, the
// result asked, four choices, no clock, twenty questions.
PracticeSet DefaultPracticeSet();

// The same set with the fields it has no use for at their first visit's values, as its
// canonical document reads back: two sets that ask for the same practice are equal so.
PracticeSet CanonicalPracticeSet(const PracticeSet& set);

// The set's canonical document, on one line.
std::string PracticeSetToText(const PracticeSet& set);

// Reads a document; nothing, with the reason (naming the field) in problem, for a text
// that is not a JSON object or has a bad or unknown field.
std::optional<PracticeSet> PracticeSetFromText(std::string_view text, std::string& problem);

// What the set holds, in a few words, in the stored language: "x 2, 5, 10 · missing numbers
// · typed" ("x 2, 5, 10 · eksik sayılar · yazarak"). Nothing for a language the game does
// not speak.
std::string PracticeSetName(const PracticeSet& set, bool turkish);

// The operator of each operation as the questions show it: "+", "-", "x", "/".
const char* OperatorOf(PracticeOperation operation);

// base64url without padding, as the browser's "#practice=" link carries a document.
std::string Base64UrlEncode(std::string_view bytes);
// Nothing for a text with a character outside base64url or of a length no encoding has.
std::optional<std::string> Base64UrlDecode(std::string_view text);

}  // namespace mathquiz
