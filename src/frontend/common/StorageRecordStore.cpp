#include "frontend/common/StorageRecordStore.h"

#include <utility>

#include "platform/FileRecordStore.h"

namespace mathquiz::frontend {

StorageRecordStore::StorageRecordStore(TextStorage& storage, Diagnostics diagnostics)
    : slot_(storage, kKey, "records", std::move(diagnostics)) {
    const std::optional<std::string> text = slot_.Read();
    if (!text) {
        return;
    }
    std::string problem;
    std::optional<platform::Records> records =
        text->size() > platform::FileRecordStore::kMaxFileSize
            ? std::nullopt
            : platform::RecordsFromText(*text, problem);
    if (!records) {
        slot_.SetAside(*text, problem.empty() ? std::string("too large") : problem,
                       "started with no records");
        return;
    }
    records_ = std::move(*records);
}

void StorageRecordStore::Put(platform::Records records) {
    MemoryRecordStore::Put(std::move(records));
    slot_.Write(platform::RecordsToText(records_));
}

}  // namespace mathquiz::frontend
