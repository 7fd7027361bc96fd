#include "frontend/common/StorageRecordStore.h"

#include <memory>
#include <utility>

namespace mathquiz::frontend {

StorageRecordStore::StorageRecordStore(TextStorage& storage, Diagnostics diagnostics)
    : StoredRecords(std::make_unique<StorageDocument>(storage, kKey, "records", kMaxRecordsSize,
                                                      std::move(diagnostics))) {}

}  // namespace mathquiz::frontend
