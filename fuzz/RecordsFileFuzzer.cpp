// The records file as any bytes at all. For every input:
// - the store starts and never stops the game;
// - a file it could not take is kept aside byte for byte, and the records are empty;
// - what it read, written out, is a file the reader takes and reads as the same records;
// - the next game it keeps is read back by the next start.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "StoreFiles.h"
#include "progress/FileRecordStore.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what) {
    fuzzing::Fail("records", what);
}

using fuzzing::ReadBytes;

// A folder of its own, emptied before each input.
const fs::path& Folder() {
    static const fs::path folder = fuzzing::MakeFolder("mathquiz-records-fuzz");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mathquiz::FileRecordStore;
    using mathquiz::Records;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const fs::path file = fuzzing::WriteAlone(Folder(), "records.json", input);

    std::ostringstream diagnostics;
    FileRecordStore store(file.string(), diagnostics);
    if (!store.backupPath().empty() &&
        (ReadBytes(store.backupPath()) != input || !(store.Get() == Records{}))) {
        Fail("a damaged file was not kept byte for byte, or its records were kept");
    }

    // Written out, what was read is read again the same.
    const std::string text = mathquiz::RecordsToText(store.Get());
    if (text.size() > FileRecordStore::kMaxFileSize) {
        Fail("the records written are larger than the reader takes");
    }
    std::string problem;
    const auto again = mathquiz::RecordsFromText(text, problem);
    if (!again || !(*again == store.Get())) {
        Fail("the records written do not read back the same");
    }

    // The next game is kept, and read back by the next start.
    Records next = store.Get();
    mathquiz::SceneTally& tally = next.scenes["EasyAddition"];
    tally.played = tally.played < 1000 ? tally.played + 1 : tally.played;
    next.history.push_front({"2026-12-24 17:05", "EasyAddition", 3, 3, 1, 12.5, 0, 0});
    store.Put(next);
    if (store.persistent()) {
        std::ostringstream log;
        FileRecordStore reread(file.string(), log);
        if (!(reread.Get() == store.Get()) || !reread.backupPath().empty() || !log.str().empty()) {
            Fail("the saved file does not read back as the game holds it");
        }
    }
    return 0;
}
