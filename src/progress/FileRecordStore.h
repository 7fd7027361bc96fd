#pragma once
// The records kept in a JSON file beside the settings ("records.json" in the same
// folder), read once when the store is made and written again, atomically, after every
// change (see RecordStore.h, and platform/FileDocument.h for how the file is kept). As
// with the settings, nothing here stops the game: a file that cannot be understood is
// moved aside under a backup name and the game goes on with empty records; a place that
// cannot be written keeps the records in memory for this run. Each says so in one line on
// the diagnostics stream.

#include <cstddef>
#include <iosfwd>
#include <string>

#include "progress/Profiles.h"
#include "progress/RecordStore.h"

namespace mathquiz {

class FileRecordStore : public StoredRecords {
  public:
    static constexpr std::size_t kMaxFileSize = kMaxRecordsSize;

    // Reads the file at path (a missing file is empty records).
    FileRecordStore(std::string path, std::ostream& diagnostics);

    // "records.json" in the folder of the settings file at settingsPath.
    static std::string BesideSettings(const std::string& settingsPath);

    const std::string& path() const { return path_; }
    // The name the damaged file was moved to at start, or the empty string.
    const std::string& backupPath() const { return document().backup(); }

  private:
    std::string path_;
};

// The documents of the children as files "NAME.json" in the folder of the settings file
// at settingsPath.
DocumentMaker FilesBesideSettings(const std::string& settingsPath, std::ostream& diagnostics);

}  // namespace mathquiz
