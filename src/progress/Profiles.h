#pragma once
// The children who play on this device: up to kMaxProfiles, each with a name and a
// picture, one of them playing now. Each child's records and facts are documents of
// their own ("records-ID", "facts-ID" beside the settings, or under those keys of a
// browser's storage), kept by the engine's document store as every document is; the
// list itself is the document "profiles". A duel's records stay the device's, in the
// records document of before.
//
// The first start that finds no list makes one child of the given first name and hands
// it the single-player records kept so far, so nothing is lost; the device's records
// keep the duels (what they held besides is dropped at their next save, once the child's
// own are kept).
//
// records() is the one store of records the game reaches (RecordsOf): what it reads is
// the device's duels and the playing child's own games together; what it keeps goes to
// each of them in turn.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DocumentStore.h"
#include "platform/Engine.h"
#include "progress/Facts.h"
#include "progress/RecordStore.h"

namespace mathquiz {

inline constexpr std::size_t kMaxProfiles = 8;
inline constexpr int kPictures = 8;                // the pictures the game draws
inline constexpr std::size_t kMaxNameLength = 20;  // characters, not bytes

struct Profile {
    int id = 0;        // names the child's documents; never given twice
    std::string name;  // 1 to kMaxNameLength characters
    int picture = 0;   // 0 to kPictures - 1
    friend bool operator==(const Profile&, const Profile&) = default;
};

struct ProfileList {
    std::vector<Profile> profiles;  // in the order they were added
    int current = 0;                // the id of the child playing
    int next = 1;                   // the id the next child gets
    friend bool operator==(const ProfileList&, const ProfileList&) = default;
};

std::string ProfileListToText(const ProfileList& list);
inline constexpr std::size_t kMaxProfileListSize = 16 * 1024;
std::optional<ProfileList> ProfileListFromText(std::string_view text, std::string& problem);

// The name as kept (spaces at its ends trimmed), or nothing with the reason: empty,
// longer than kMaxNameLength characters, not UTF-8, or holding a control character.
std::optional<std::string> CleanName(std::string_view name, std::string& problem);

// Makes the document of that name ("profiles", "records-3") which `what` names in lines
// ("profiles", "records"), of at most `limit` bytes.
using DocumentMaker = std::function<std::unique_ptr<platform::DocumentStore>(
    const std::string& name, const std::string& what, std::size_t limit)>;

// Documents that live in memory only, for as long as this shelf: a run with no place to
// keep its data.
class MemoryShelf {
  public:
    DocumentMaker Maker();

  private:
    std::map<std::string, std::shared_ptr<std::optional<std::string>>> texts_;
};

class Profiles {
  public:
    // device: the records of before, which keep the duels. firstName names the first
    // child when no list is kept yet.
    Profiles(RecordStore& device, DocumentMaker make, std::string firstName);
    ~Profiles();
    Profiles(const Profiles&) = delete;
    Profiles& operator=(const Profiles&) = delete;

    const std::vector<Profile>& list() const { return list_.profiles; }
    const Profile& current() const;
    const Profile* Find(std::string_view name) const;

    // Each returns the empty string when done, or what stopped it, for the driver and the
    // screens: an unknown or duplicate name, a bad name, a full list, the last child.
    std::string Add(std::string_view name, int picture);
    std::string Choose(std::string_view name);
    std::string Rename(std::string_view name, std::string_view newName);
    std::string SetPicture(std::string_view name, int picture);
    std::string Remove(std::string_view name);

    // The records the game reads and keeps (see the head comment).
    RecordStore& records();
    // The playing child's facts, and one answer of a single-player question counted in
    // them and kept.
    const FactBook& facts() const;
    void CountAnswer(std::string_view question, bool right, double seconds, std::string_view when);
    // The same for a question known by its parts (a op b), as practice asks it.
    void CountQuestion(char op, int a, int b, bool right, double seconds, std::string_view when);
    // Another child's facts, read from their document.
    FactBook FactsOf(const Profile& child) const;

    // Reads the playing child's records and facts again, after another game kept them,
    // and what the device's records hold (reloaded by their owner).
    void Reload();

    // Changes each time the child playing, or what is known of them, changes.
    unsigned version() const { return version_; }

  private:
    class Child;
    class Combined;

    void SaveList();
    void Open(int id);

    RecordStore& device_;
    DocumentMaker make_;
    std::unique_ptr<platform::DocumentStore> listDocument_;
    ProfileList list_;
    std::unique_ptr<Child> child_;
    std::unique_ptr<Combined> combined_;
    unsigned version_ = 0;
};

// The children of the engine's front end; a list in memory with one child when it keeps
// none.
Profiles& ProfilesOf(platform::Engine& engine);
const Profiles& ProfilesOf(const platform::Engine& engine);

// Whether a scene's records stay the device's (the duels).
bool IsDeviceScene(std::string_view scene);

}  // namespace mathquiz
