#pragma once
// The records kept as one text under one key of a key-value storage (the browser's
// localStorage), in the records file's JSON form, by the same rules (see
// progress/RecordStore.h, and StorageDocument.h for the storage's own failures).

#include <string>

#include "frontend/common/StorageDocument.h"
#include "progress/Profiles.h"
#include "progress/RecordStore.h"

namespace mathquiz::frontend {

class StorageRecordStore : public StoredRecords {
  public:
    static constexpr const char* kKey = "mathquiz.records";

    StorageRecordStore(TextStorage& storage, Diagnostics diagnostics);

    const std::string& backupKey() const { return document().backup(); }
};

// The documents of the children under the keys "mathquiz.NAME".
DocumentMaker StorageDocuments(TextStorage& storage, Diagnostics diagnostics);

}  // namespace mathquiz::frontend
