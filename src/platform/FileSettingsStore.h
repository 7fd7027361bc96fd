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
// game starts from the defaults; a location that cannot be written keeps the settings
// in memory for this run. Each says so in one line on the diagnostics stream.

#include <cstddef>
#include <iosfwd>
#include <string>

#include "platform/Environment.h"
#include "platform/SettingsJson.h"
#include "platform/SettingsStore.h"

namespace platform {

class FileSettingsStore : public MemorySettingsStore {
  public:
    // Files larger than this are not settings of ours; they are treated as damaged.
    static constexpr std::size_t kMaxFileSize = kMaxSettingsSize;

    // Reads the file at path (a missing file is an empty store).
    FileSettingsStore(std::string path, std::ostream& diagnostics);

    // $XDG_CONFIG_HOME/mathquiz/settings.json, else ~/.config/mathquiz/settings.json.
    static std::string DefaultPath(const EnvironmentLookup& environment = SystemEnvironment);

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    const std::string& path() const { return path_; }
    // False once a write has failed (or the file could be neither read nor moved
    // aside): the settings then live in memory only.
    bool persistent() const { return persistent_; }
    // The name the damaged file was moved to at start, or the empty string.
    const std::string& backupPath() const { return backupPath_; }

  private:
    void Load();
    void SetAside(const std::string& reason);
    void Save();
    void ReportUnsaved(const std::string& reason);

    std::string path_;
    std::ostream& diagnostics_;
    bool persistent_ = true;
    bool readOnly_ = false;         // the file is there but could not be read: never overwrite it
    bool reportedUnsaved_ = false;  // the unwritable location is reported once per run
    std::string backupPath_;
};

}  // namespace platform
