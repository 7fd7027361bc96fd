// The settings file as any bytes at all. For every input:
// - the store starts and never stops the game;
// - a file it could not take whole is kept aside byte for byte;
// - what it read, written and read again, is the same settings;
// - a change it saves is read back by the next start, and the file stays one that the
//   reader takes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "StoreFiles.h"
#include "platform/FileSettingsStore.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what) {
    fuzzing::Fail("settings", what);
}

using fuzzing::ReadBytes;

// A folder of its own, emptied before each input.
const fs::path& Folder() {
    static const fs::path folder = fuzzing::MakeFolder("mathquiz-settings-fuzz");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::FileSettingsStore;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const fs::path file = fuzzing::WriteAlone(Folder(), "settings.json", input);

    std::ostringstream diagnostics;
    FileSettingsStore store(file.string(), diagnostics);
    if (!store.backupPath().empty() && ReadBytes(store.backupPath()) != input) {
        Fail("the damaged file was not kept byte for byte");
    }
    if (store.backupPath().empty() && fs::exists(file) && ReadBytes(file) != input) {
        Fail("a file that read well was changed");
    }

    // Read, write, read again.
    const std::string text = FileSettingsStore::ToText(store.values());
    if (text.size() <= FileSettingsStore::kMaxFileSize) {
        std::string problem;
        const auto again = FileSettingsStore::FromText(text, problem);
        if (!again || !again->dropped.empty() || again->values != store.values()) {
            Fail("the settings written do not read back the same");
        }
    }

    // A change is saved, and the next start reads exactly what this game holds.
    store.SetInt("isMusicOn", store.GetInt("isMusicOn") == 1 ? 0 : 1);
    if (store.persistent()) {
        std::ostringstream next;
        FileSettingsStore reread(file.string(), next);
        if (reread.values() != store.values() || !reread.backupPath().empty() ||
            !next.str().empty()) {
            Fail("the saved file does not read back as the game holds it");
        }
        if (fs::file_size(file) > FileSettingsStore::kMaxFileSize) {
            Fail("the saved file is larger than the reader takes");
        }
    }
    return 0;
}
