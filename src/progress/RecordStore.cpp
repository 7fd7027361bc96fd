#include "progress/RecordStore.h"

#include <utility>

namespace mathquiz {
namespace {

// What the game does with records set aside: it goes on without them.
const platform::AsideWords kWithout = {" and started with empty records",
                                       "playing on with empty records, kept in memory only"};

}  // namespace

void MemoryRecordStore::Put(Records records) {
    CutHistory(records);
    records_ = std::move(records);
}

StoredRecords::StoredRecords(std::unique_ptr<platform::DocumentStore> document)
    : document_(std::move(document)) {
    const std::optional<std::string> text = document_->Read(kWithout);
    if (!text) {
        return;
    }
    std::string problem;
    std::optional<Records> records = RecordsFromText(*text, problem);
    if (!records) {
        document_->SetAside(*text, problem, kWithout);
        return;
    }
    records_ = std::move(*records);
}

void StoredRecords::Put(Records records) {
    MemoryRecordStore::Put(std::move(records));
    document_->Save([this](const platform::StoredText& /*stored*/) -> std::optional<std::string> {
        // The last game to save wins, so what is stored is not read. Merging the records
        // of two games open at once starts here: stored.Read(kWithout), RecordsFromText,
        // and the text of both records together.
        return RecordsToText(records_);
    });
}

RecordStore& RecordsOf(platform::Engine& engine) {
    return engine.Store<RecordStore, MemoryRecordStore>();
}

const RecordStore& RecordsOf(const platform::Engine& engine) {
    return engine.Store<RecordStore, MemoryRecordStore>();
}

}  // namespace mathquiz
