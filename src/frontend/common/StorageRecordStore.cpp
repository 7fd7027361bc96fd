/*
 * Binds the records to a storage document under their fixed key and size limit, and supplies a
 * maker of further documents.
 */
#include "frontend/common/StorageRecordStore.h"

#include <memory>
#include <utility>

namespace mathquiz::frontend {

StorageRecordStore::StorageRecordStore(TextStorage& storage, Diagnostics diagnostics)
    : StoredRecords(std::make_unique<StorageDocument>(storage, kKey, "records", kMaxRecordsSize,
                                                      std::move(diagnostics))) {}

// The maker keeps a reference to the storage, which must outlive it and its documents. Diagnostics
// are copied, since each call needs its own.
DocumentMaker StorageDocuments(TextStorage& storage, Diagnostics diagnostics) {
    return [&storage, diagnostics](const std::string& name, const std::string& what,
                                   std::size_t limit) -> std::unique_ptr<platform::DocumentStore> {
        return std::make_unique<StorageDocument>(storage, "mathquiz." + name, what, limit,
                                                 diagnostics);
    };
}

}  // namespace mathquiz::frontend
