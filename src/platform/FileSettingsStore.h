#pragma once
// The settings store kept in a JSON file: one object whose members are the keys, each
// holding an integer or a string. The file is read once when the store is made and
// written again after every change.
//
// A write never leaves a half-written file behind: the new contents go to a temporary
// file in the same folder, which is flushed to disk and then renamed over the old file
// (and the folder is flushed too), so a game killed at any moment leaves either the
// old settings or the new ones.
//
// Nothing here ever stops the game. A file that cannot be understood (not JSON, cut
// short, of the wrong shape or too large) is moved aside under a backup name and the
// game starts from the defaults; a file with some values of the wrong kind (true, 1.5,
// null, a list) is moved aside too, but every other value is kept and written back at
// once. Anything but a regular file in the file's place (a named pipe, a folder) is left
// alone and the settings live in memory, as they do when the location cannot be
// written. Each says so in one line on the diagnostics stream.
//
// Several games may share the file. A save takes a lock on the file's folder, reads the
// file again and writes back what is there with only the keys this game changed since
// its last save put over it, so no game loses another's changes; the game then reads
// what it wrote. A file that is a symbolic link stays one (see AtomicFile.h).
//
// The file never grows past what the reader takes (kMaxFileSize): a value that would
// make it larger is refused (Fits says so beforehand) and the setting stays as it was.

#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Environment.h"
#include "platform/SettingsStore.h"

namespace platform {

class FileSettingsStore : public MemorySettingsStore {
  public:
    // Files larger than this are not settings of ours; they are treated as damaged.
    static constexpr std::size_t kMaxFileSize = 64 * 1024;

    // Reads the file at path (a missing file is an empty store).
    FileSettingsStore(std::string path, std::ostream& diagnostics);

    // $XDG_CONFIG_HOME/mathquiz/settings.json, else ~/.config/mathquiz/settings.json; the
    // empty string when there is no home folder (see HomeFolder).
    static std::string DefaultPath(const EnvironmentLookup& environment = SystemEnvironment,
                                   const AccountHomeLookup& account = AccountHome);

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool Fits(const std::string& key, const Value& value) const override;

    // The file's text for these values, as the store writes it.
    static std::string ToText(const std::map<std::string, Value>& values);
    // What a file's text holds: every key whose value is an integer (of 32 bits) or a
    // text, and the keys whose values are neither. Nothing when the text is not a JSON
    // object; problem then says why.
    struct Contents {
        std::map<std::string, Value> values;
        std::vector<std::string> dropped;
    };
    static std::optional<Contents> FromText(const std::string& text, std::string& problem);

    const std::string& path() const { return path_; }
    // False once a write has failed (or the file could be neither read nor moved
    // aside): the settings then live in memory only.
    bool persistent() const { return persistent_; }
    // The name the last damaged file was moved to, or the empty string.
    const std::string& backupPath() const { return backupPath_; }

  private:
    void Load();
    // Reads the file as it is now: its good values, or nothing when it is missing or was
    // set aside whole. A file with some bad values is set aside and its good values kept.
    std::map<std::string, Value> ReadFile(bool atStart);
    bool SetAside(const std::string& reason, bool atStart);
    void Set(const std::string& key, Value value);
    void Save();
    void ReportUnsaved(const std::string& reason);

    std::string path_;
    std::ostream& diagnostics_;
    bool persistent_ = true;
    bool readOnly_ = false;         // the file is there but could not be read: never overwrite it
    bool reportedUnsaved_ = false;  // the unwritable location is reported once per run
    std::string backupPath_;
    std::set<std::string> changed_;  // keys set since the last save that reached the file
};

}  // namespace platform
