#pragma once
// Where the records live: RecordStore is the one small interface the game reaches them
// through. A run with no place to keep them holds them in memory; the desktop keeps them
// in a file beside the settings and a browser in its local storage, both as a document
// (StoredRecords over a platform::DocumentStore) in the text form of Records.h.
//
// Several games may keep the same records. A save reads them again in its turn and puts
// the games this game played since it last read or kept them on top of what is kept (see
// MergeRecords), so every game played to its end is kept; the game then holds that.

#include <memory>

#include "platform/DocumentStore.h"
#include "platform/Engine.h"
#include "platform/MergedDocument.h"
#include "progress/Records.h"

namespace mathquiz {

class RecordStore {
  public:
    virtual ~RecordStore() = default;
    virtual const Records& Get() const = 0;
    // Replaces the records (the history cut to its length) and keeps them.
    virtual void Put(Records records) = 0;
};

// Keeps the records in memory; the base of the kept ones as well.
class MemoryRecordStore : public RecordStore {
  public:
    const Records& Get() const override { return records_; }
    void Put(Records records) override;

  protected:
    Records records_;
};

// The records kept as a document: read when the store is made and saved, merged with
// what is kept (MergeRecords), after every change. A text that cannot be understood is
// set aside and the game goes on with empty records.
class StoredRecords : public RecordStore {
  public:
    explicit StoredRecords(std::unique_ptr<platform::DocumentStore> document);

    const Records& Get() const override { return kept_.held(); }
    void Put(Records records) override;
    // Reads what is kept again, after another game kept its records: this game then holds
    // those, with its own games not yet kept on top.
    void Reload() { kept_.Reload(); }

    // False once a write has failed (or the document could be neither read nor set aside).
    bool persistent() const { return kept_.document().persistent(); }

  protected:
    const platform::DocumentStore& document() const { return kept_.document(); }

  private:
    platform::MergedDocument<Records> kept_;
};

// The records the engine's front end keeps; records in memory when it keeps none.
RecordStore& RecordsOf(platform::Engine& engine);
const RecordStore& RecordsOf(const platform::Engine& engine);

}  // namespace mathquiz
