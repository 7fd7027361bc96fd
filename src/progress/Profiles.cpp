/*
 * Keeps the list of children and the documents of the one playing, and turns the list to and from
 * JSON text. The constructor reads the list, or makes a first child, and Open then builds the
 * Child with its records and facts and the Combined view over them. Records the game puts go
 * through Combined, which splits them between device and child and rebuilds the joined copy it
 * hands out; an answer changes the child's facts and is saved at once. Changes to the list are
 * checked before anything is touched, then saved, and they raise version_.
 */
#include "progress/Profiles.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace mathquiz {
namespace {

using nlohmann::json;

const platform::AsideWords kListAside = {" and started with one child",
                                         "playing on with one child, kept in memory only"};
const platform::AsideWords kFactsAside = {" and started with no facts known",
                                          "playing on with no facts known, kept in memory only"};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A document in memory: its text lives on the shelf, so a child chosen again finds it.
class MemoryDocument : public platform::DocumentStore {
  public:
    // The text is shared with the shelf, not copied: a second document made under the same name
    // sees what the first one saved. The optional inside tells "nothing saved yet" from an empty
    // text.
    MemoryDocument(std::shared_ptr<std::optional<std::string>> text, std::string what,
                   std::size_t limit)
        : DocumentStore(std::move(what), limit), text_(std::move(text)) {
        persistent_ = false;
    }
    std::optional<std::string> Read(const platform::AsideWords& /*words*/) override {
        return *text_;
    }
    bool SetAside(const std::string& /*text*/, const std::string& /*reason*/,
                  const platform::AsideWords& /*words*/) override {
        text_->reset();
        return true;
    }
    bool Save(const Merge& merge) override {
        // The merge gets the present text through the same kind of reader a kept document would
        // give it. When it returns nothing, the old text stays as it was and the save reports
        // false.
        const platform::StoredText stored(
            [this](const platform::AsideWords&) -> std::optional<std::string> { return *text_; });
        std::optional<std::string> text = merge(stored);
        if (!text) {
            return false;
        }
        *text_ = std::move(*text);
        return true;
    }
    void ReportUnsaved(const std::string& /*reason*/) override {}
    void Say(const std::string& /*line*/) override {}
    std::string Place() const override { return "the " + what() + " in memory"; }

  private:
    std::shared_ptr<std::optional<std::string>> text_;
};

// Counts the characters of UTF-8 text; nothing when it is not UTF-8.
std::optional<std::size_t> Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // Must come before the loop below, which reads up to length - 1 bytes past the lead.
        if (i + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by the length itself. C0 80 decodes to
        // 0 in two bytes, which is below 0x80, so this longer spelling of a shorter character is
        // refused, as are the surrogates and codes past the end of Unicode.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        // Control characters are refused in both ranges, below 0x20 and from 0x7F to 0x9F, so a
        // tab or a line break cannot get into a name.
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            return std::nullopt;
        }
        ++count;
        i += length;
    }
    return count;
}

// A child's records: the device keeps the duels, the child everything else.
Records OwnPart(const Records& records, bool device) {
    Records part;
    for (const auto& [scene, tally] : records.scenes) {
        if (IsDeviceScene(scene) == device) {
            part.scenes[scene] = tally;
        }
    }
    for (const PlayedGame& game : records.history) {
        if (IsDeviceScene(game.scene) == device) {
            part.history.push_back(game);
        }
    }
    return part;
}

}  // namespace

// Looks for the word anywhere in the name and minds its case, so any scene whose name contains it
// counts as a duel.
bool IsDeviceScene(std::string_view scene) {
    return scene.find("MathDuel") != std::string_view::npos;
}

// Only plain spaces are trimmed, and only at the ends; a tab there is a control character and
// refuses the name. A name of spaces alone becomes empty and fails on its length. The length is
// counted in characters, so twenty accented letters fit although they take more bytes.
std::optional<std::string> CleanName(std::string_view name, std::string& problem) {
    while (!name.empty() && name.front() == ' ') {
        name.remove_prefix(1);
    }
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    const std::optional<std::size_t> length = Utf8Length(name);
    if (!length) {
        problem = "a name must be text without control characters";
        return std::nullopt;
    }
    if (*length == 0 || *length > kMaxNameLength) {
        problem = "a name has 1 to " + std::to_string(kMaxNameLength) + " characters";
        return std::nullopt;
    }
    return std::string(name);
}

std::string ProfileListToText(const ProfileList& list) {
    json profiles = json::array();
    for (const Profile& p : list.profiles) {
        profiles.push_back({{"id", p.id}, {"name", p.name}, {"picture", p.picture}});
    }
    // dump() throws on text that is not UTF-8; names that came through CleanName cannot cause
    // that.
    return json{{"profiles", std::move(profiles)}, {"current", list.current}, {"next", list.next}}
        .dump();
}

// Takes the whole list or none of it: one bad entry refuses the text, with the reason in problem.
// Parsing is told not to throw, so broken JSON shows up as a discarded value.
std::optional<ProfileList> ProfileListFromText(std::string_view text, std::string& problem) {
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    const auto profiles = document.find("profiles");
    const auto current = document.find("current");
    const auto next = document.find("next");
    // The order matters: each member is known to exist before it is looked into. The upper bound
    // on next keeps it, and the ids below it, within an int.
    if (profiles == document.end() || !profiles->is_array() || profiles->empty() ||
        profiles->size() > kMaxProfiles || current == document.end() ||
        !current->is_number_integer() || next == document.end() || !next->is_number_integer() ||
        *next < 1 || *next > 1'000'000'000) {
        problem = "it holds no list of 1 to " + std::to_string(kMaxProfiles) + " children";
        return std::nullopt;
    }
    ProfileList list;
    list.next = next->get<int>();
    for (const json& entry : *profiles) {
        Profile p;
        std::string why;
        // An id must be below next, or a child added later could be given the same one. CleanName
        // must return the name unchanged: " Ann" comes back as "Ann" and counts as damaged, as
        // does a name it refuses. Each contains() guards the lookup after it, since a const object
        // must not be asked for a missing key.
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() ||
            entry["id"] < 1 || entry["id"] >= list.next || !entry.contains("name") ||
            !entry["name"].is_string() || !entry.contains("picture") ||
            !entry["picture"].is_number_integer() || entry["picture"] < 0 ||
            entry["picture"] >= kPictures ||
            CleanName(entry["name"].get_ref<const std::string&>(), why) !=
                entry["name"].get<std::string>()) {
            problem = "a child in it is damaged";
            return std::nullopt;
        }
        p.id = entry["id"].get<int>();
        p.name = entry["name"].get<std::string>();
        p.picture = entry["picture"].get<int>();
        // Ids name the documents and names are what Find goes by, so neither may occur twice.
        for (const Profile& other : list.profiles) {
            if (other.id == p.id || other.name == p.name) {
                problem = "it names a child twice";
                return std::nullopt;
            }
        }
        list.profiles.push_back(std::move(p));
    }
    list.current = current->get<int>();
    if (std::none_of(list.profiles.begin(), list.profiles.end(),
                     [&](const Profile& p) { return p.id == list.current; })) {
        problem = "the child playing is not in it";
        return std::nullopt;
    }
    return list;
}

// The maker holds a pointer to this shelf, so it must not be called once the shelf is gone.
// Documents already made share ownership of their texts and do not need the shelf.
DocumentMaker MemoryShelf::Maker() {
    return [this](const std::string& name, const std::string& what, std::size_t limit) {
        auto& text = texts_[name];
        if (!text) {
            text = std::make_shared<std::optional<std::string>>();
        }
        return std::make_unique<MemoryDocument>(text, what, limit);
    };
}

// The documents of the child playing: their records and their facts.
class Profiles::Child {
  public:
    // Child 3 opens "records-3" and "facts-3". The facts are read in the body, once their document
    // exists.
    Child(const DocumentMaker& make, int id)
        : records(make("records-" + std::to_string(id), "records", kMaxRecordsSize)),
          factsDocument(make("facts-" + std::to_string(id), "facts", kMaxFactBookSize)) {
        facts = Read(*factsDocument);
    }

    // Gives empty facts both when nothing is kept and when the text cannot be understood; in the
    // second case the text is set aside first, so a later save does not simply write over it.
    static FactBook Read(platform::DocumentStore& document) {
        const std::optional<std::string> text = document.Read(kFactsAside);
        if (!text) {
            return {};
        }
        std::string problem;
        std::optional<FactBook> book = FactBookFromText(*text, problem);
        if (!book) {
            document.SetAside(*text, problem, kFactsAside);
            return {};
        }
        return std::move(*book);
    }

    // Writes the held facts whole and does not look at the stored text, unlike the records, which
    // are merged when saved.
    void SaveFacts() {
        const std::string text = FactBookToText(facts);
        factsDocument->Save([&](const platform::StoredText&) -> std::optional<std::string> {
            // Returning nothing gives the document no text to write; the facts stay held in memory
            // for this run.
            if (text.size() > factsDocument->limit()) {
                factsDocument->ReportUnsaved("the facts would grow past " +
                                             std::to_string(factsDocument->limit() / 1024) +
                                             " KiB");
                return std::nullopt;
            }
            return text;
        });
    }

    StoredRecords records;
    std::unique_ptr<platform::DocumentStore> factsDocument;
    FactBook facts;
};

// What the game reads as its records: the device's duels and the child's own games.
class Profiles::Combined : public RecordStore {
  public:
    // Refresh reads owner.child_, so the child must be open before this is made; Open sees to that
    // order.
    explicit Combined(Profiles& owner) : owner_(owner) { Refresh(); }

    const Records& Get() const override { return both_; }
    void Put(Records records) override {
        // Cut before the split, so that the limit applies to duels and own games together.
        CutHistory(records);
        Records device = OwnPart(records, true);
        Records child = OwnPart(records, false);
        // A single-player game leaves the duels as they are and so does not write the device's
        // records. The comparison is with all the device holds, so single-player records left
        // there count as a difference and the device is then given duels alone.
        if (!(owner_.device_.Get() == device)) {
            owner_.device_.Put(std::move(device));
        }
        owner_.child_->records.Put(std::move(child));
        // Reads both stores back instead of keeping the argument, because a store may hold more
        // after a save than it was given.
        Refresh();
    }

    void Refresh() {
        const Records device = OwnPart(owner_.device_.Get(), true);
        const Records& child = owner_.child_->records.Get();
        both_ = device;
        for (const auto& [scene, tally] : child.scenes) {
            both_.scenes[scene] = tally;
        }
        // The copy brought the duels' history along, and the merge appends; without clearing,
        // every duel would appear twice.
        both_.history.clear();
        // Both histories must already run from newest to oldest. Duels at 9 and 7 with games at 8
        // and 7 give 9, 8, 7, 7, where the duel comes first of the equal pair.
        std::merge(device.history.begin(), device.history.end(), child.history.begin(),
                   child.history.end(), std::back_inserter(both_.history),
                   [](const PlayedGame& a, const PlayedGame& b) { return a.when > b.when; });
        CutHistory(both_);
    }

  private:
    Profiles& owner_;
    Records both_;
};

// make_ is declared before listDocument_, so it is ready when the list's document is made with it;
// the parameter has been moved from by then.
Profiles::Profiles(RecordStore& device, DocumentMaker make, std::string firstName)
    : device_(device),
      make_(std::move(make)),
      listDocument_(make_("profiles", "profiles", kMaxProfileListSize)) {
    std::optional<ProfileList> list;
    if (const std::optional<std::string> text = listDocument_->Read(kListAside)) {
        std::string problem;
        list = ProfileListFromText(*text, problem);
        if (!list) {
            listDocument_->SetAside(*text, problem, kListAside);
        }
    }
    if (list) {
        list_ = std::move(*list);
        Open(list_.current);
        return;
    }
    // The first start with children: the records of before become the first child's,
    // unless that child's own records are kept already (a list set aside).
    std::string problem;
    // A first name that CleanName refuses becomes "1", so there is always a valid child to open.
    list_.profiles.push_back({1, CleanName(firstName, problem).value_or("1"), 0});
    list_.current = 1;
    list_.next = std::max(list_.next, 2);
    Open(1);
    // Open has just read what is kept under id 1. Only when that is empty are the device's records
    // handed over, so a child's own records are not replaced by older ones.
    if (child_->records.Get() == Records{}) {
        child_->records.Put(OwnPart(device_.Get(), false));
        // Open built the joined records while the child's were still empty.
        combined_->Refresh();
    }
    // Saved last: if the run stops before this, the next start finds no list and comes this way
    // again, and the check above keeps it from handing the records over twice.
    SaveList();
}

// Defined here because Child and Combined are incomplete types in the header, and unique_ptr needs
// them whole to delete them.
Profiles::~Profiles() = default;

// Replaces the Child, so a reference from facts() is dead afterwards. The Combined is made once
// and only refreshed, so a reference from records() stays good from one child to the next.
void Profiles::Open(int id) {
    child_.reset();
    child_ = std::make_unique<Child>(make_, id);
    if (!combined_) {
        combined_ = std::make_unique<Combined>(*this);
    } else {
        combined_->Refresh();
    }
    ++version_;
}

void Profiles::SaveList() {
    const std::string text = ProfileListToText(list_);
    listDocument_->Save(
        [&](const platform::StoredText&) -> std::optional<std::string> { return text; });
}

// The list is never empty, since reading refuses an empty one and Remove refuses the last child,
// so front() is there to fall back on.
const Profile& Profiles::current() const {
    for (const Profile& p : list_.profiles) {
        if (p.id == list_.current) {
            return p;
        }
    }
    return list_.profiles.front();
}

// Compares exactly, without trimming. The pointer leads into the vector, so it does not survive
// Add or Remove.
const Profile* Profiles::Find(std::string_view name) const {
    for (const Profile& p : list_.profiles) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

std::string Profiles::Add(std::string_view name, int picture) {
    std::string problem;
    const std::optional<std::string> clean = CleanName(name, problem);
    if (!clean) {
        return problem;
    }
    // Tested with the cleaned name, so " Ann " collides with "Ann".
    if (Find(*clean) != nullptr) {
        return "there is already a child named " + Quoted(*clean);
    }
    if (list_.profiles.size() >= kMaxProfiles) {
        return "there are " + std::to_string(kMaxProfiles) + " children already";
    }
    if (picture < 0 || picture >= kPictures) {
        return "a picture is a number from 0 to " + std::to_string(kPictures - 1);
    }
    // next only goes up: after child 2 is removed the next one still gets 3, and so never meets
    // documents kept under an old id. The new child is not opened; the one playing goes on.
    list_.profiles.push_back({list_.next++, *clean, picture});
    SaveList();
    ++version_;
    return {};
}

std::string Profiles::Choose(std::string_view name) {
    const Profile* p = Find(name);
    if (p == nullptr) {
        return "no child named " + Quoted(name);
    }
    // Choosing the child already playing writes nothing and leaves the version alone. Neither
    // SaveList nor Open alters the vector, so p stays valid through both.
    if (p->id != list_.current) {
        list_.current = p->id;
        SaveList();
        Open(p->id);
    }
    return {};
}

std::string Profiles::Rename(std::string_view name, std::string_view newName) {
    const Profile* p = Find(name);
    if (p == nullptr) {
        return "no child named " + Quoted(name);
    }
    std::string problem;
    const std::optional<std::string> clean = CleanName(newName, problem);
    if (!clean) {
        return problem;
    }
    const Profile* other = Find(*clean);
    // Finding the same child is allowed, so "Ann" may be renamed to "Ann ".
    if (other != nullptr && other != p) {
        return "there is already a child named " + Quoted(*clean);
    }
    // The cast is sound because Find points into list_, which is not const here. The id stays, and
    // with it the child's documents.
    const_cast<Profile*>(p)->name = *clean;
    SaveList();
    ++version_;
    return {};
}

std::string Profiles::SetPicture(std::string_view name, int picture) {
    const Profile* p = Find(name);
    if (p == nullptr) {
        return "no child named " + Quoted(name);
    }
    if (picture < 0 || picture >= kPictures) {
        return "a picture is a number from 0 to " + std::to_string(kPictures - 1);
    }
    const_cast<Profile*>(p)->picture = picture;
    SaveList();
    ++version_;
    return {};
}

std::string Profiles::Remove(std::string_view name) {
    const Profile* p = Find(name);
    if (p == nullptr) {
        return "no child named " + Quoted(name);
    }
    if (list_.profiles.size() == 1) {
        return "the last child cannot be removed";
    }
    // Copied out because erasing from the vector leaves p pointing at something else.
    const int id = p->id;
    // What was kept of the child goes with them.
    {
        // A Child of its own opens the documents whether or not this child is the one playing; the
        // block closes them again before Open can make another.
        Child gone(make_, id);
        gone.records.Put(Records{});
        gone.facts = {};
        gone.SaveFacts();
    }
    std::erase_if(list_.profiles, [id](const Profile& q) { return q.id == id; });
    // The first child left takes over: with 1, 2 and 3 in the list and 2 playing, removing 2 makes
    // 1 current. This must come before SaveList, or the kept list would name a child it does not
    // hold and be refused when read.
    if (list_.current == id) {
        list_.current = list_.profiles.front().id;
        Open(list_.current);
    }
    SaveList();
    // Open may have raised the version already, so compare versions for being different, not for a
    // step of one.
    ++version_;
    return {};
}

// The device's records are not read again here; their owner must reload them first, as Refresh
// joins whatever they hold at that moment. The facts are replaced in place, so references from
// facts() stay valid.
void Profiles::Reload() {
    child_->records.Reload();
    child_->facts = Child::Read(*child_->factsDocument);
    combined_->Refresh();
    ++version_;
}

RecordStore& Profiles::records() {
    return *combined_;
}

const FactBook& Profiles::facts() const {
    return child_->facts;
}

void Profiles::CountAnswer(std::string_view question, bool right, double seconds,
                           std::string_view when) {
    // The qualified name is needed: the member of the same name hides the free function.
    mathquiz::CountAnswer(child_->facts, question, right, seconds, when);
    child_->SaveFacts();
    ++version_;
}

void Profiles::CountQuestion(char op, int a, int b, bool right, double seconds,
                             std::string_view when) {
    const Fact fact{op, a, b};
    // When this refuses 12 + 13, the text counted is "12 + 13 + 0 =  ?", with the operation
    // repeated before the zero.
    if (IsBasicFact(fact)) {
        CountFactAnswer(child_->facts, fact, right, seconds, when);
    } else {
        // A larger question counts for its operation only: as a question of three numbers.
        mathquiz::CountAnswer(
            child_->facts,
            std::to_string(a) + " " + op + " " + std::to_string(b) + " " + op + " 0 =  ?", right,
            seconds, when);
    }
    child_->SaveFacts();
    ++version_;
}

// The playing child's facts come from memory, which may hold answers a save could not keep. For
// any other child the document is opened and read at every call, and a damaged one is set aside
// even though this method is const.
FactBook Profiles::FactsOf(const Profile& child) const {
    if (child.id == list_.current) {
        return child_->facts;
    }
    auto document = make_("facts-" + std::to_string(child.id), "facts", kMaxFactBookSize);
    return Child::Read(*document);
}

namespace {

// The children of a run that keeps nothing: one child, in memory.
class MemoryProfiles : public Profiles {
  public:
    // Goes through a second constructor because the base needs the device and the shelf before any
    // member of this class exists. They sit on the heap, so the references the base takes stay
    // good when the pointer moves into parts_.
    MemoryProfiles() : MemoryProfiles(std::make_unique<Parts>()) {}

  private:
    struct Parts {
        MemoryRecordStore device;
        MemoryShelf shelf;
    };
    explicit MemoryProfiles(std::unique_ptr<Parts> parts)
        : Profiles(parts->device, parts->shelf.Maker(), "1"), parts_(std::move(parts)) {}
    std::unique_ptr<Parts> parts_;
};

}  // namespace

Profiles& ProfilesOf(platform::Engine& engine) {
    return engine.Store<Profiles, MemoryProfiles>();
}

const Profiles& ProfilesOf(const platform::Engine& engine) {
    return engine.Store<Profiles, MemoryProfiles>();
}

}  // namespace mathquiz
