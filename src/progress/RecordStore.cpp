#include "progress/RecordStore.h"

#include <utility>

namespace mathquiz {
namespace {

// What the game does with records set aside: it goes on without them.
const platform::AsideWords kWithout = {" and started with empty records",
                                       "playing on with empty records, kept in memory only"};
// At a save or a reload it keeps what this game holds.
const platform::AsideWords kOwn = {" and kept the records of this game",
                                   "playing on, kept in memory only"};

}  // namespace

void MemoryRecordStore::Put(Records records) {
    KeepWithinLimits(records);
    records_ = std::move(records);
}

StoredRecords::StoredRecords(std::unique_ptr<platform::DocumentStore> document)
    : kept_(std::move(document), {RecordsToText, RecordsFromText, MergeRecords}, kWithout, kOwn) {}

void StoredRecords::Put(Records records) {
    KeepWithinLimits(records);
    kept_.Save(std::move(records));
}

RecordStore& RecordsOf(platform::Engine& engine) {
    return engine.Store<RecordStore, MemoryRecordStore>();
}

const RecordStore& RecordsOf(const platform::Engine& engine) {
    return engine.Store<RecordStore, MemoryRecordStore>();
}

}  // namespace mathquiz
