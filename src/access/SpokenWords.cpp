/*
 * Turns whole numbers, operator signs and question labels into spoken Turkish or English. A
 * question is cut at its spaces, and each piece is tried first as an operator, then as a number,
 * and is otherwise kept as it stands. A number is split into groups of three figures, which one
 * shared routine words from the largest down. The two languages differ only in their table of
 * words and flags, so a change to the routine affects both. The tables are constants that live as
 * long as the program, so views into them stay valid.
 */
#include "access/SpokenWords.h"

#include <array>
#include <charconv>
#include <vector>

namespace mathquiz::access {
namespace {

// One language's words: the units, the teens (English only) and the tens, the hundreds'
// and the larger groups' names, and the operators.
struct Words {
    std::array<std::string_view, 10> units;
    std::array<std::string_view, 10> teens;  // 10 to 19; empty where ten and a unit are said
    std::array<std::string_view, 10> tens;   // 0 and 10 unused in English
    std::string_view hundred;
    std::array<std::string_view, 6> groups;  // thousand, million, ... quintillion
    std::string_view minus;
    std::string_view tensJoin;  // between a ten and its unit
    bool oneBeforeHundred;      // "one hundred", or a bare "yüz"
    bool oneBeforeThousand;     // "one thousand", or a bare "bin"
    std::string_view plus, times, dividedBy, minusOperator;
};

constexpr Words kEnglish{
    .units = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"},
    .teens = {"ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
              "eighteen", "nineteen"},
    .tens = {"", "ten", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty",
             "ninety"},
    .hundred = "hundred",
    .groups = {"thousand", "million", "billion", "trillion", "quadrillion", "quintillion"},
    .minus = "minus",
    .tensJoin = "-",
    .oneBeforeHundred = true,
    .oneBeforeThousand = true,
    .plus = "plus",
    .times = "times",
    .dividedBy = "divided by",
    .minusOperator = "minus",
};

// The empty teens send 10 to 19 through the tens and units instead: 12 becomes "on", the joining
// space and "iki".
constexpr Words kTurkish{
    .units = {"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"},
    .teens = {},
    .tens = {"", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"},
    .hundred = "yüz",
    .groups = {"bin", "milyon", "milyar", "trilyon", "katrilyon", "kentilyon"},
    .minus = "eksi",
    .tensJoin = " ",
    .oneBeforeHundred = false,
    .oneBeforeThousand = false,
    .plus = "artı",
    .times = "çarpı",
    .dividedBy = "bölü",
    .minusOperator = "eksi",
};

const Words& WordsOf(Tongue tongue) {
    return tongue == Tongue::Turkish ? kTurkish : kEnglish;
}

// Puts one space between words and none before the first, so callers need not track whether they
// are at the start.
void Append(std::string& out, std::string_view word) {
    if (!out.empty()) {
        out.push_back(' ');
    }
    out.append(word);
}

// 1 to 999; `group` is the index of the group it counts (0 thousands, 1 millions, ...),
// -1 for the last three figures.
void AppendHundreds(std::string& out, int n, int group, const Words& w) {
    const int hundreds = n / 100;
    const int rest = n % 100;
    if (hundreds > 0) {
        // Only a hundreds figure of one can go unsaid: in Turkish 100 is "yüz", but 200 is "iki
        // yüz".
        if (hundreds > 1 || w.oneBeforeHundred) {
            Append(out, w.units[static_cast<std::size_t>(hundreds)]);
        }
        Append(out, w.hundred);
    }
    if (rest == 0) {
        return;
    }
    // A bare "bin": one thousand is said without its "bir" in Turkish.
    if (rest == 1 && hundreds == 0 && group == 0 && !w.oneBeforeThousand) {
        // The caller still adds the group's name, so 1000 comes out as "bin". The other tests keep
        // the "bir" elsewhere: 1000000 is "bir milyon" and 101000 is "yüz bir bin".
        return;
    }
    if (rest < 10) {
        Append(out, w.units[static_cast<std::size_t>(rest)]);
    } else if (rest < 20 && !w.teens[static_cast<std::size_t>(rest - 10)].empty()) {
        Append(out, w.teens[static_cast<std::size_t>(rest - 10)]);
    } else {
        Append(out, w.tens[static_cast<std::size_t>(rest / 10)]);
        if (rest % 10 != 0) {
            // Appended directly because Append would put a space before the hyphen: 56 is "fifty",
            // "-", "six" in English and "elli", " ", "altı" in Turkish.
            out.append(w.tensJoin);
            out.append(w.units[static_cast<std::size_t>(rest % 10)]);
        }
    }
}

// The number's figures: a sign and digits, nothing else.
bool IsNumber(std::string_view piece) {
    // A minus counts as a sign only when something follows it, so a lone "-" fails the digit test
    // below and is no number.
    std::size_t start = piece.size() > 1 && piece.front() == '-' ? 1 : 0;
    // Eighteen digits fit in a long long whatever they are, while nineteen may not, so the
    // conversion in Question cannot overflow. Longer pieces are kept as figures.
    if (piece.size() == start || piece.size() - start > 18) {
        return false;
    }
    for (std::size_t i = start; i < piece.size(); ++i) {
        if (piece[i] < '0' || piece[i] > '9') {
            return false;
        }
    }
    return true;
}

// The pieces are views into the text given, which must outlive them. A run of spaces yields no
// empty piece, so "7 x 8 =  ?" gives "7", "x", "8", "=" and "?".
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find(' ', at);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > at) {
            pieces.push_back(text.substr(at, stop - at));
        }
        // After the last piece this is one past the end of the text, which the loop's "less than"
        // test accepts as finished.
        at = stop + 1;
    }
    return pieces;
}

std::string Question(std::string_view question, Tongue tongue, bool figures) {
    std::string out;
    for (std::string_view piece : Pieces(question)) {
        if (piece == "=" || piece == "?") {
            continue;
        }
        // A minus standing alone is an operator here, while "-5" fails this lookup and is read as
        // a number: "3 - -5" becomes "three minus minus five".
        if (const std::string_view word = OperatorWord(piece, tongue); !word.empty()) {
            Append(out, word);
        } else if (IsNumber(piece) && !figures) {
            long long value = 0;
            // The result needs no check, since IsNumber has already settled the form and the
            // length.
            std::from_chars(piece.data(), piece.data() + piece.size(), value);
            Append(out, NumberWords(value, tongue));
        } else {
            Append(out, piece);
        }
    }
    return out;
}

}  // namespace

std::string NumberWords(long long number, Tongue tongue) {
    const Words& w = WordsOf(tongue);
    // Zero has no groups, so the loops below would leave the text empty.
    if (number == 0) {
        return std::string(w.units[0]);
    }
    std::string out;
    // The magnitude as unsigned, so that the smallest long long has one too.
    unsigned long long rest = number < 0 ? 0ULL - static_cast<unsigned long long>(number)
                                         : static_cast<unsigned long long>(number);
    if (number < 0) {
        out.append(w.minus);
    }
    // Groups of three figures, the largest first.
    std::array<int, 7> groups{};
    // Seven groups are enough: the largest magnitude, 2 to the power 63, has nineteen digits.
    int count = 0;
    while (rest > 0) {
        groups[static_cast<std::size_t>(count++)] = static_cast<int>(rest % 1000);
        rest /= 1000;
    }
    // For 1002003 the groups are stored as 3, 2, 1 and read backwards: "one million two thousand
    // three". Passing g - 1 makes thousands group 0 and the last three figures -1.
    for (int g = count - 1; g >= 0; --g) {
        const int n = groups[static_cast<std::size_t>(g)];
        // An empty group loses its name too, so 1000000 is "one million" with no "thousand" after
        // it.
        if (n == 0) {
            continue;
        }
        AppendHundreds(out, n, g - 1, w);
        if (g > 0) {
            Append(out, w.groups[static_cast<std::size_t>(g - 1)]);
        }
    }
    return out;
}

// The whole text must match, so a sign with spaces around it finds no word; Pieces has removed
// them before Question asks.
std::string_view OperatorWord(std::string_view sign, Tongue tongue) {
    const Words& w = WordsOf(tongue);
    if (sign == "+") {
        return w.plus;
    }
    if (sign == "-") {
        return w.minusOperator;
    }
    if (sign == "x") {
        return w.times;
    }
    if (sign == "/") {
        return w.dividedBy;
    }
    return {};
}

std::string QuestionWords(std::string_view question, Tongue tongue) {
    return Question(question, tongue, false);
}

std::string QuestionWithFigures(std::string_view question, Tongue tongue) {
    return Question(question, tongue, true);
}

}  // namespace mathquiz::access
