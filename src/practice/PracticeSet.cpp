/*
 * Turns a description of a practice round into JSON text, reads such text back with strict checks,
 * and gives it a short name in Turkish or English. Reading starts from a default set, overwrites
 * the fields present and stops at the first bad one with a message for the caller. Writing leaves
 * out the fields that the chosen operations don't use, and CanonicalPracticeSet runs both ways in
 * turn to bring equal rounds to one form. A separate pair of functions converts bytes to and from
 * base64 text fit for URLs. The functions work on their arguments and keep no state between calls.
 */
#include "practice/PracticeSet.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace mathquiz {
namespace {

// The one JSON type of the game, as the settings and records use.
using Json = nlohmann::json;

struct OperationName {
    PracticeOperation operation;
    const char* name;
};
// Used in two ways: NamedList searches it by name, and OperatorOf indexes it by the enum's number.
// The rows must therefore stay in the enum's order.
constexpr std::array<OperationName, 4> kOperationNames{{
    {PracticeOperation::Addition, "+"},
    {PracticeOperation::Subtraction, "-"},
    {PracticeOperation::Multiplication, "x"},
    {PracticeOperation::Division, "/"},
}};

struct ShapeName {
    PracticeShape shape;
    const char* name;
};
// PracticeSetToText indexes this by the shape's number, so these rows must follow their enum as
// well.
constexpr std::array<ShapeName, 3> kShapeNames{{
    {PracticeShape::Result, "result"},
    {PracticeShape::Second, "second"},
    {PracticeShape::First, "first"},
}};

// Read refuses any key that isn't in this list, so a new field has to be added here as well as
// given its own step in Read.
constexpr std::array<const char*, 7> kFields{"operations", "tables",  "largest", "shapes",
                                             "answers",    "seconds", "length"};

// The reason a field cannot be taken, naming it. (No exceptions: the browser build has
// none to catch.)
bool Bad(std::string& problem, const char* field, const std::string& why) {
    // The result is always false, which lets a caller record the reason and fail in a single
    // return.
    problem = std::string("\"") + field + "\" " + why;
    return false;
}

// Reads a list of names into enum values for either table above. After a failure chosen may be
// partly filled, which does no harm because Read then gives up the whole set.
template <class Enum, std::size_t N, class Named>
bool NamedList(const Json& value, const char* field, const std::array<Named, N>& names,
               const std::string& allowed, std::vector<Enum>& chosen, std::string& problem) {
    const std::string why = "must be a list of " + allowed + ", each at most once, at least one";
    // A list longer than the table must contain a repeated or unknown name, so it can be refused
    // before its entries are read.
    if (!value.is_array() || value.empty() || value.size() > N) {
        return Bad(problem, field, why);
    }
    chosen.clear();
    for (const Json& entry : value) {
        // For an entry that isn't a string get_ptr gives null instead of throwing, and the null
        // then matches no name.
        const auto* text = entry.get_ptr<const std::string*>();
        const auto it = std::find_if(names.begin(), names.end(), [text](const Named& n) {
            return text != nullptr && *text == n.name;
        });
        if (it == names.end()) {
            return Bad(problem, field, why);
        }
        Enum e;
        // The two row types have different members. The choice is made while compiling, so the
        // branch that wouldn't fit the type is dropped.
        if constexpr (std::is_same_v<Named, OperationName>) {
            e = it->operation;
        } else {
            e = it->shape;
        }
        if (std::find(chosen.begin(), chosen.end(), e) != chosen.end()) {
            return Bad(problem, field, why);
        }
        chosen.push_back(e);
    }
    // Sorting makes the order in the text irrelevant: ["/", "+"] and ["+", "/"] give the same set.
    std::sort(chosen.begin(), chosen.end());
    return true;
}

template <std::size_t N>
bool OneOf(const Json& value, const char* field, const int (&allowed)[N], const std::string& why,
           int& chosen, std::string& problem) {
    // Only JSON integers pass, so 10.0 and "10" are refused. The comparison is made in long long
    // because a narrowing to int could turn 4294967306 into 10.
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        for (int a : allowed) {
            if (number == a) {
                chosen = a;
                return true;
            }
        }
    }
    return Bad(problem, field, why);
}

bool Tables(const Json& tables, std::vector<int>& chosen, std::string& problem) {
    const std::string why = "must be a list of whole numbers from 0 to 12, each at most once";
    // Table 0 counts too, hence the one extra. An empty list is accepted here; whether tables are
    // needed depends on the operations, which Read checks at the end.
    if (!tables.is_array() || tables.size() > PracticeSet::kLargestTable + 1) {
        return Bad(problem, "tables", why);
    }
    chosen.clear();
    for (const Json& entry : tables) {
        // The range is tested in the wide type, so the conversion to int below can't change the
        // value.
        if (!entry.is_number_integer() || entry.get<long long>() < 0 ||
            entry.get<long long>() > PracticeSet::kLargestTable) {
            return Bad(problem, "tables", why);
        }
        const int table = entry.get<int>();
        if (std::find(chosen.begin(), chosen.end(), table) != chosen.end()) {
            return Bad(problem, "tables", why);
        }
        chosen.push_back(table);
    }
    std::sort(chosen.begin(), chosen.end());
    return true;
}

std::optional<PracticeSet> Read(const Json& document, std::string& problem) {
    if (!document.is_object()) {
        problem = "a practice set must be a JSON object";
        return std::nullopt;
    }
    for (const auto& item : document.items()) {
        const std::string& key = item.key();
        if (std::find_if(kFields.begin(), kFields.end(),
                         [&key](const char* f) { return key == f; }) == kFields.end()) {
            // The key is cut to 40 bytes to keep the message short, which may split a UTF-8
            // character. The replace handler puts a substitute there, where the default handling
            // would throw.
            problem = "unknown field " +
                      Json(key.substr(0, 40)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return std::nullopt;
        }
    }
    // A field left out keeps its default, so {"seconds":10} means multiplication with the tables
    // 2, 5 and 10 and ten seconds a question.
    PracticeSet set = DefaultPracticeSet();
    const auto has = [&document](const char* field) { return document.contains(field); };
    // Once a step fails the later ones are skipped, so problem names the first bad field in the
    // order checked here.
    bool ok = true;
    if (ok && has("operations")) {
        ok = NamedList(document["operations"], "operations", kOperationNames,
                       "\"+\", \"-\", \"x\", \"/\"", set.operations, problem);
    }
    if (ok && has("tables")) {
        ok = Tables(document["tables"], set.tables, problem);
    }
    if (ok && has("largest")) {
        ok = OneOf(document["largest"], "largest", kPracticeLargest, "must be 10, 20, 100 or 1000",
                   set.largest, problem);
    }
    if (ok && has("shapes")) {
        ok = NamedList(document["shapes"], "shapes", kShapeNames,
                       "\"result\", \"second\", \"first\"", set.shapes, problem);
    }
    if (ok && has("answers")) {
        const Json& answers = document["answers"];
        // A value that isn't a string compares unequal to both words and falls through to the
        // refusal.
        if (answers == "typed" || answers == "choices") {
            set.typed = answers == "typed";
        } else {
            ok = Bad(problem, "answers", "must be \"choices\" or \"typed\"");
        }
    }
    if (ok && has("seconds")) {
        ok = OneOf(document["seconds"], "seconds", kPracticeSeconds,
                   "must be 0 (no clock), 5, 10, 20 or 30", set.seconds, problem);
    }
    if (ok && has("length")) {
        ok = OneOf(document["length"], "length", kPracticeLengths,
                   "must be 10, 20, 30, or 0 (until three wrong answers)", set.length, problem);
    }
    // This can be decided only after both fields are read. An empty list of tables is fine for
    // addition alone, but it fails as soon as multiplication or division is chosen.
    if (ok && set.UsesTables() && set.tables.empty()) {
        ok = Bad(problem, "tables", "must hold at least one table for multiplication or division");
    }
    if (!ok) {
        return std::nullopt;
    }
    return set;
}

std::string Join(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) {
        text += (text.empty() ? "" : ", ") + std::to_string(n);
    }
    return text;
}

}  // namespace

bool PracticeSet::Has(PracticeOperation operation) const {
    return std::find(operations.begin(), operations.end(), operation) != operations.end();
}

bool PracticeSet::Has(PracticeShape shape) const {
    return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
}

// Decides for reading, writing and naming alike whether the tables matter, so the three agree.
bool PracticeSet::UsesTables() const {
    return Has(PracticeOperation::Multiplication) || Has(PracticeOperation::Division);
}

bool PracticeSet::UsesLargest() const {
    return Has(PracticeOperation::Addition) || Has(PracticeOperation::Subtraction);
}

// Read fills missing fields from here, so changing a value also changes what shorter texts mean.
PracticeSet DefaultPracticeSet() {
    PracticeSet set;
    set.operations = {PracticeOperation::Multiplication};
    set.tables = {2, 5, 10};
    set.shapes = {PracticeShape::Result};
    return set;
}

const char* OperatorOf(PracticeOperation operation) {
    return kOperationNames[static_cast<std::size_t>(operation)].name;
}

// The default set's text begins {"operations":["x"],"tables":[2,5,10],"shapes":["result"]. It has
// no largest, since neither addition nor subtraction is chosen.
std::string PracticeSetToText(const PracticeSet& set) {
    // Written field by field, so the fields keep the order the setup shows them in
    // whatever order the JSON type keeps its keys.
    Json operations = Json::array();
    for (PracticeOperation operation : set.operations) {
        operations.push_back(OperatorOf(operation));
    }
    std::string text = "{\"operations\":" + operations.dump();
    if (set.UsesTables()) {
        text += ",\"tables\":" + Json(set.tables).dump();
    }
    if (set.UsesLargest()) {
        text += ",\"largest\":" + std::to_string(set.largest);
    }
    Json shapes = Json::array();
    for (PracticeShape shape : set.shapes) {
        shapes.push_back(kShapeNames[static_cast<std::size_t>(shape)].name);
    }
    text += ",\"shapes\":" + shapes.dump();
    text += set.typed ? ",\"answers\":\"typed\"" : ",\"answers\":\"choices\"";
    text += ",\"seconds\":" + std::to_string(set.seconds);
    text += ",\"length\":" + std::to_string(set.length) + "}";
    return text;
}

// Fields the operations don't use fall back to their defaults on the way through the text. An
// addition set with table 3 comes back with 2, 5 and 10, so two sets that differ only there become
// equal.
PracticeSet CanonicalPracticeSet(const PracticeSet& set) {
    std::string problem;
    // A set that its own text can't restore, such as one without operations, is returned unchanged
    // and the reason is dropped.
    return PracticeSetFromText(PracticeSetToText(set), problem).value_or(set);
}

std::optional<PracticeSet> PracticeSetFromText(std::string_view text, std::string& problem) {
    // The last argument turns exceptions off: broken text yields a discarded value, which is
    // tested next.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        problem = "a practice set must be a JSON object (this is no JSON)";
        return std::nullopt;
    }
    return Read(document, problem);
}

// Addition and multiplication with tables 2 and 5, largest 20, a missing second number, choices,
// 10 seconds and 20 questions give "+ x 2, 5; up to 20 · missing numbers · 10 s · 20 questions".
// Choices and a missing clock add no part of their own.
std::string PracticeSetName(const PracticeSet& set, bool turkish) {
    std::string name;
    const auto part = [&name](const std::string& text) {
        // The separator goes in front of each part but the first, so parts that are left out leave
        // no stray dot.
        name += (name.empty() ? "" : " · ") + text;
    };
    std::string operations;
    for (PracticeOperation operation : set.operations) {
        if (!operations.empty()) {
            operations += ' ';
        }
        operations += OperatorOf(operation);
    }
    std::string numbers;
    if (set.UsesTables()) {
        numbers = Join(set.tables);
    }
    if (set.UsesLargest()) {
        const std::string upTo = (turkish ? "en çok " : "up to ") + std::to_string(set.largest);
        numbers = numbers.empty() ? upTo : numbers + "; " + upTo;
    }
    part(operations + " " + numbers);
    const bool missing = set.Has(PracticeShape::Second) || set.Has(PracticeShape::First);
    if (missing) {
        part(turkish ? "eksik sayılar" : "missing numbers");
    }
    if (set.typed) {
        part(turkish ? "yazarak" : "typed");
    }
    if (set.seconds > 0) {
        part(std::to_string(set.seconds) + (turkish ? " sn" : " s"));
    }
    part(set.length == PracticeSet::kUntilThreeWrong
             ? std::string(turkish ? "3 yanlışa kadar" : "to 3 wrong")
             : std::to_string(set.length) + (turkish ? " soru" : " questions"));
    return name;
}

namespace {
// A character's position is its six-bit value, for encoding and decoding alike. Reordering would
// make texts already handed out decode to other bytes.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
}

// Three bytes become four characters; a rest of one byte gives two and a rest of two gives three,
// without padding. "Hi" is 0x4869, shifted up to 0x486900, and its six-bit groups 18, 6 and 36
// give "SGk".
std::string Base64UrlEncode(std::string_view bytes) {
    std::string text;
    std::size_t i = 0;
    // Written as i + 2 rather than size() - 2, which would wrap around to a huge number for texts
    // shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Without the cast to unsigned char a byte above 127 could be negative and spill ones over
        // the higher bits.
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) {
            text += kAlphabet[(v >> s) & 63];
        }
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) {
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        if (rest == 2) {
            text += kAlphabet[(v >> 6) & 63];
        }
    }
    return text;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    // Some mail programs keep the padding of plain base64; it says nothing.
    while (!text.empty() && text.back() == '=') {
        text.remove_suffix(1);
    }
    // One character left over holds six bits, too few for a byte, so no encoded text has this
    // length.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::string bytes;
    unsigned v = 0;
    int bits = 0;
    for (char c : text) {
        const std::size_t at = kAlphabet.find(c);
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        // At most six unread bits remain from the characters before, so the mask drops only bits
        // already written out and keeps v small.
        v = (v << 6 | static_cast<unsigned>(at)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // For "SGk" the first two characters give 18 * 64 + 6 = 1158, and 1158 >> 4 = 72 is
            // 'H'. The third gives 74148, and the low byte of 74148 >> 2 is 105, 'i'. The last two
            // bits are filler and are dropped.
            bytes += static_cast<char>((v >> bits) & 0xFF);
        }
    }
    return bytes;
}

}  // namespace mathquiz
