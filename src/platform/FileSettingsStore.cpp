/*
 * Chooses where the settings file lives and opens it as the document that the stored-settings base
 * reads and saves.
 */
#include "platform/FileSettingsStore.h"

#include <memory>
#include <utility>

#include "platform/FileDocument.h"

namespace platform {

// The base is built before path_, so the document is given path while it is still whole; only
// afterwards is it moved from.
FileSettingsStore::FileSettingsStore(std::string path, std::ostream& diagnostics)
    : StoredSettings(std::make_unique<FileDocument>(path, "settings", kMaxFileSize, diagnostics)),
      path_(std::move(path)) {}

std::string FileSettingsStore::DefaultPath(const EnvironmentLookup& environment,
                                           const AccountHomeLookup& account) {
    // Relative values are to be ignored, as the XDG base directory rules say.
    const std::string config = environment("XDG_CONFIG_HOME");
    // An empty or relative value falls through to the home folder.
    if (!config.empty() && config.front() == '/') {
        return config + "/mathquiz/settings.json";
    }
    const std::string home = HomeFolder(environment, account);
    return home.empty() ? std::string() : home + "/.config/mathquiz/settings.json";
}

}  // namespace platform
