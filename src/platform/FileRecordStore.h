#pragma once
// The records kept in a JSON file beside the settings ("records.json" in the same
// folder), read once when the store is made and written again, atomically, after every
// change. As with the settings, nothing here stops the game: a file that cannot be
// understood is moved aside under a backup name and the game goes on with empty
// records; a place that cannot be written keeps the records in memory for this run.
// Each says so in one line on the diagnostics stream.

#include <cstddef>
#include <iosfwd>
#include <string>

#include "platform/RecordStore.h"

namespace platform {

class FileRecordStore : public MemoryRecordStore {
  public:
    // Two hundred games and every screen's tallies take some 30 KiB; much more is not ours.
    static constexpr std::size_t kMaxFileSize = 1024 * 1024;

    // Reads the file at path (a missing file is empty records).
    FileRecordStore(std::string path, std::ostream& diagnostics);

    // "records.json" in the folder of the settings file at settingsPath.
    static std::string BesideSettings(const std::string& settingsPath);

    void Put(Records records) override;

    const std::string& path() const { return path_; }
    // False once a write has failed (or the file could be neither read nor moved aside).
    bool persistent() const { return persistent_; }
    // The name the damaged file was moved to at start, or the empty string.
    const std::string& backupPath() const { return backupPath_; }

  private:
    void Load();
    void SetAside(const std::string& reason);
    void ReportUnsaved(const std::string& reason);

    std::string path_;
    std::ostream& diagnostics_;
    bool persistent_ = true;
    bool readOnly_ = false;         // the file is there but could not be read: never overwrite it
    bool reportedUnsaved_ = false;  // the unwritable place is reported once per run
    std::string backupPath_;
};

}  // namespace platform
