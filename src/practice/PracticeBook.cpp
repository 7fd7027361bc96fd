/*
 * Keeps the last used set and the kept sets in step with a JSON document, and turns sets into
 * record names and back. The constructor fills the book through FromText; Use, Keep and Remove
 * change it and then call Save, which writes the whole of ToText. StartPractice leaves a plan in
 * the book for the practice screen to pick up. PracticeSetOfRecordName undoes PracticeRecordName
 * by rebuilding a document from the name, so both must change together.
 */
#include "practice/PracticeBook.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/FileDocument.h"

#include "scenes/SceneList.h"

namespace mathquiz {
namespace {

// The one JSON type of the game, as the settings and records use.
using Json = nlohmann::json;

const platform::AsideWords kWithout = {
    " and started with no kept practice sets",
    "playing on with no kept practice sets, kept in memory only"};

constexpr std::string_view kRecordPrefix = "Practice ";
// Indexed by the value of a PracticeOperation, so the order must follow that enum. The reader also
// passes these characters on as the operations' JSON texts.
constexpr std::string_view kOperations = "+-x/";
// Indexed by the value of a PracticeShape, and in the same order as kShapeWords in
// PracticeSetOfRecordName.
constexpr std::string_view kShapes = "rsf";

}  // namespace

// The document must not be null here; a book without one comes from the default constructor. Where
// nothing is stored, the members keep their defaults.
PracticeBook::PracticeBook(std::unique_ptr<platform::DocumentStore> document)
    : document_(std::move(document)) {
    const std::optional<std::string> text = document_->Read(kWithout);
    if (!text) {
        return;
    }
    std::string problem;
    if (!FromText(*text, problem)) {
        last_ = DefaultPracticeSet();
        kept_.clear();
        document_->SetAside(*text, problem, kWithout);
    }
}

// Compares canonical forms, so using the same set again, written differently, causes no write.
void PracticeBook::Use(const PracticeSet& used) {
    const PracticeSet set = CanonicalPracticeSet(used);
    if (set == last_) {
        return;
    }
    last_ = set;
    Save();
}

bool PracticeBook::Keep(const PracticeSet& chosen) {
    const PracticeSet set = CanonicalPracticeSet(chosen);
    // Looked up before the limit is tested, so a set already kept succeeds even when the book is
    // full.
    if (std::find(kept_.begin(), kept_.end(), set) != kept_.end()) {
        return true;
    }
    if (kept_.size() >= kMostKept) {
        return false;
    }
    kept_.push_back(set);
    Save();
    return true;
}

// An index past the end changes nothing and writes nothing.
void PracticeBook::Remove(std::size_t index) {
    if (index < kept_.size()) {
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(index));
        Save();
    }
}

std::string PracticeBook::ToText() const {
    // The last set first, then the kept ones, each written as its own text.
    std::string text = "{\"last\":" + PracticeSetToText(last_) + ",\"kept\":[";
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        if (i != 0) {
            text += ',';
        }
        text += PracticeSetToText(kept_[i]);
    }
    return text + "]}";
}

// Reads into locals and moves them into the members only at the end, so a refused text leaves the
// book as it was. Either field may be missing: the last set is then the default one, and the kept
// list is empty.
bool PracticeBook::FromText(std::string_view text, std::string& problem) {
    // With exceptions off, a text that is not JSON gives a discarded value, which the object test
    // below refuses.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) {
        problem = "no JSON object";
        return false;
    }
    for (const auto& item : document.items()) {
        if (item.key() != "last" && item.key() != "kept") {
            problem = "an unknown field";
            return false;
        }
    }
    PracticeSet last = DefaultPracticeSet();
    std::vector<PracticeSet> kept;
    if (document.contains("last")) {
        // Turned back into text so that PracticeSetFromText applies its own checks to the member.
        const auto set = PracticeSetFromText(document["last"].dump(), problem);
        if (!set) {
            problem = "the last set: " + problem;
            return false;
        }
        last = *set;
    }
    if (document.contains("kept")) {
        const Json& list = document["kept"];
        if (!list.is_array() || list.size() > kMostKept) {
            problem = "\"kept\" is not a list of at most 8 sets";
            return false;
        }
        for (const Json& entry : list) {
            const auto set = PracticeSetFromText(entry.dump(), problem);
            if (!set) {
                problem = "a kept set: " + problem;
                return false;
            }
            // A repeated set is dropped quietly, but it has already counted towards the size limit
            // above.
            if (std::find(kept.begin(), kept.end(), *set) == kept.end()) {
                kept.push_back(*set);
            }
        }
    }
    last_ = std::move(last);
    kept_ = std::move(kept);
    return true;
}

void PracticeBook::Save() {
    if (!document_) {
        return;
    }
    const std::string text = ToText();
    document_->Save([&text](const platform::StoredText& /*stored*/) -> std::optional<std::string> {
        // The last game to save wins, as for the records.
        return text;
    });
}

PracticeBook& PracticeBookOf(platform::Engine& engine) {
    return engine.Store<PracticeBook>();
}

int PracticeSetupIndex() {
    return scenes::Index(scenes::Screen::PracticeSetup);
}

int PracticeRoundIndex() {
    return scenes::Index(scenes::Screen::Practice);
}

// Only a plan without questions becomes the last set; a round with given questions leaves the last
// set alone.
void StartPractice(platform::Engine& engine, PracticePlan plan, bool now) {
    PracticeBook& book = PracticeBookOf(engine);
    if (plan.questions.empty()) {
        book.Use(plan.set);
    }
    // Comes after Use, which still reads the plan before it is moved from, and before the load,
    // because with now the screen loads at once and needs its plan.
    book.PlanNext(std::move(plan));
    if (now) {
        engine.LoadSceneNow(PracticeRoundIndex());
    } else {
        engine.LoadScene(PracticeRoundIndex());
    }
}

// Lists are written in the order the set holds them, so equal sets share a name only in canonical
// form. Tables and the largest number appear only where the set uses them: addition up to 20,
// typed, 60 seconds and 10 questions gives "Practice + L20 r typed 60s 10".
std::string PracticeRecordName(const PracticeSet& set) {
    std::string name(kRecordPrefix);
    for (PracticeOperation operation : set.operations) {
        name += kOperations[static_cast<std::size_t>(operation)];
    }
    if (set.UsesTables()) {
        // The tables as the bits of a number: 2, 5 and 10 are 0x424.
        unsigned mask = 0;
        for (int table : set.tables) {
            mask |= 1u << table;
        }
        // Tables up to 12 give a mask of at most 1fff, so four digits and the terminator fit.
        char hex[8];
        std::snprintf(hex, sizeof hex, "%x", mask);
        name += std::string(" t") + hex;
    }
    if (set.UsesLargest()) {
        name += " L" + std::to_string(set.largest);
    }
    name += " ";
    for (PracticeShape shape : set.shapes) {
        name += kShapes[static_cast<std::size_t>(shape)];
    }
    name += set.typed ? " typed " : " choices ";
    name += std::to_string(set.seconds) + "s " + std::to_string(set.length);
    return name;
}

// Splits the name at its spaces and reads the words in the order PracticeRecordName writes them.
// The number parsing is lenient, because the comparison at the end refuses whatever does not come
// out as the same name.
std::optional<PracticeSet> PracticeSetOfRecordName(std::string_view name) {
    if (name.substr(0, kRecordPrefix.size()) != kRecordPrefix) {
        return std::nullopt;
    }
    const std::string whole(name);
    name.remove_prefix(kRecordPrefix.size());
    std::vector<std::string> words;
    std::string word;
    for (char c : name) {
        if (c == ' ') {
            // Two spaces in a row give an empty word, and a space at the end gives one word too
            // many.
            words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    words.push_back(word);
    // Rebuilt as a document, so the reader's checks hold for it too.
    Json document = Json::object();
    std::size_t at = 0;
    // Hands out each word once, then null when none is left.
    const auto next = [&]() -> const std::string* {
        return at < words.size() ? &words[at++] : nullptr;
    };
    const std::string* operations = next();
    if (operations == nullptr) {
        return std::nullopt;
    }
    Json list = Json::array();
    for (char c : *operations) {
        if (kOperations.find(c) == std::string_view::npos) {
            return std::nullopt;
        }
        list.push_back(std::string(1, c));
    }
    document["operations"] = std::move(list);
    const std::string* part = next();
    // An optional part moves on to the next word only when it matches. No shape letter is t or L,
    // so a shapes word is not mistaken for one.
    if (part != nullptr && part->size() > 1 && (*part)[0] == 't') {
        // 424 in hex sets bits 2, 5 and 10. Bits above the largest table are lost in the loop, so
        // such a name fails the final comparison.
        const unsigned long mask = std::strtoul(part->c_str() + 1, nullptr, 16);
        Json tables = Json::array();
        for (int table = 0; table <= PracticeSet::kLargestTable; ++table) {
            if ((mask >> table) & 1u) {
                tables.push_back(table);
            }
        }
        document["tables"] = std::move(tables);
        part = next();
    }
    if (part != nullptr && part->size() > 1 && (*part)[0] == 'L') {
        document["largest"] = std::atoi(part->c_str() + 1);
        part = next();
    }
    if (part == nullptr) {
        return std::nullopt;
    }
    Json shapes = Json::array();
    static constexpr const char* kShapeWords[] = {"result", "second", "first"};
    for (char c : *part) {
        const std::size_t shape = kShapes.find(c);
        if (shape == std::string_view::npos) {
            return std::nullopt;
        }
        shapes.push_back(kShapeWords[shape]);
    }
    document["shapes"] = std::move(shapes);
    const std::string* answers = next();
    const std::string* seconds = next();
    const std::string* length = next();
    // The call to next refuses words after the length, and the null tests must come before seconds
    // is read.
    if (answers == nullptr || seconds == nullptr || length == nullptr || next() != nullptr ||
        seconds->empty() || seconds->back() != 's') {
        return std::nullopt;
    }
    document["answers"] = *answers;
    // Stops at the s, so "60s" gives 60.
    document["seconds"] = std::atoi(seconds->c_str());
    document["length"] = std::atoi(length->c_str());
    std::string problem;
    auto set = PracticeSetFromText(document.dump(), problem);
    // Only the very name the game writes stands for a set.
    if (!set || PracticeRecordName(*set) != whole) {
        return std::nullopt;
    }
    return set;
}

// Only the folder of settingsPath is used; a bare file name has none, so the path is then just
// "practice.json", relative to the working directory.
std::unique_ptr<PracticeBook> PracticeBookBesideSettings(const std::string& settingsPath,
                                                         std::ostream& diagnostics) {
    const std::string path =
        (std::filesystem::path(settingsPath).parent_path() / "practice.json").string();
    return std::make_unique<PracticeBook>(std::make_unique<platform::FileDocument>(
        path, "practice sets", PracticeBook::kMaxSize, diagnostics));
}

}  // namespace mathquiz
