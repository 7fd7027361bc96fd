#pragma once
// The records kept as one text under one key of a key-value storage (the browser's
// localStorage), in the records file's JSON form: read once when the store is made and
// written whole after every change. A text that cannot be understood is kept aside and
// the game goes on with empty records (see StorageSlot.h for the storage's own failures).

#include "frontend/common/StorageSlot.h"
#include "platform/RecordStore.h"

namespace mathquiz::frontend {

class StorageRecordStore : public platform::MemoryRecordStore {
  public:
    static constexpr const char* kKey = "mathquiz.records";

    StorageRecordStore(TextStorage& storage, Diagnostics diagnostics);

    void Put(platform::Records records) override;

    bool persistent() const { return slot_.persistent(); }
    const std::string& backupKey() const { return slot_.backupKey(); }

  private:
    StorageSlot slot_;
};

}  // namespace mathquiz::frontend
