#pragma once
// The settings kept in a JSON file (see StoredSettings.h for what it holds and how a
// save merges with other games, FileDocument.h for how the file is kept). Anything but a
// regular file in the file's place (a named pipe, a folder) is left alone and the settings
// live in memory, as they do when the location cannot be written.

#include <cstddef>
#include <iosfwd>
#include <string>

#include "platform/Environment.h"
#include "platform/StoredSettings.h"

namespace platform {

class FileSettingsStore : public StoredSettings {
  public:
    static constexpr std::size_t kMaxFileSize = kMaxSize;

    // Reads the file at path (a missing file is an empty store).
    FileSettingsStore(std::string path, std::ostream& diagnostics);

    // $XDG_CONFIG_HOME/mathquiz/settings.json, else ~/.config/mathquiz/settings.json; the
    // empty string when there is no home folder (see HomeFolder).
    static std::string DefaultPath(const EnvironmentLookup& environment = SystemEnvironment,
                                   const AccountHomeLookup& account = AccountHome);

    const std::string& path() const { return path_; }
    // The name the last damaged file was moved to, or the empty string.
    const std::string& backupPath() const { return document().backup(); }

  private:
    std::string path_;
};

}  // namespace platform
