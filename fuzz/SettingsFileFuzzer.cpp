// The settings file as any bytes at all. For every input:
// - the store starts and never stops the game;
// - a file it could not take whole is kept aside byte for byte;
// - what it read, written and read again, is the same settings;
// - a change it saves is read back by the next start, and the file stays one that the
//   reader takes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/FileSettingsStore.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "settings fuzzer: %s\n", what);
    std::abort();
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder of its own, in memory where the system has one, emptied before each input.
const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path made = base / ("mathquiz-settings-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::FileSettingsStore;
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : fs::directory_iterator(Folder())) {
        fs::remove_all(entry.path());
    }
    const fs::path file = Folder() / "settings.json";
    std::ofstream(file, std::ios::binary) << input;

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
