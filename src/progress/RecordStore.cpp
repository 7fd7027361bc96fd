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
    : document_(std::move(document)) {
    if (std::optional<Records> records = Take(document_->Read(kWithout), kWithout)) {
        records_ = std::move(*records);
        saved_ = records_;
    }
}

std::optional<Records> StoredRecords::Take(const std::optional<std::string>& text,
                                           const platform::AsideWords& words) {
    if (!text) {
        return std::nullopt;
    }
    std::string problem;
    std::optional<Records> records = RecordsFromText(*text, problem);
    if (!records) {
        document_->SetAside(*text, problem, words);
    }
    return records;
}

void StoredRecords::Put(Records records) {
    MemoryRecordStore::Put(std::move(records));
    // Another game may have kept its games since this one last read the records: they
    // are read again in this save's turn, and this game's own games since go on top.
    Records merged;
    const bool written =
        document_->Save([&](const platform::StoredText& stored) -> std::optional<std::string> {
            const std::optional<Records> now = Take(stored.Read(kOwn), kOwn);
            if (!document_->writable()) {
                return std::nullopt;  // no longer a place of ours to write
            }
            // None kept (removed, or set aside just now): this game's records are all there is.
            merged = MergeRecords(saved_, records_, now ? *now : saved_);
            return RecordsToText(merged);
        });
    if (written) {
        records_ = std::move(merged);
        saved_ = records_;
    }
}

void StoredRecords::Reload() {
    if (!document_->writable()) {
        return;
    }
    if (std::optional<Records> now = Take(document_->Read(kOwn), kOwn)) {
        // Games of this one not kept yet stay on top of what the other kept.
        records_ = records_ == saved_ ? *now : MergeRecords(saved_, records_, *now);
        saved_ = std::move(*now);
    }
}

RecordStore& RecordsOf(platform::Engine& engine) {
    return engine.Store<RecordStore, MemoryRecordStore>();
}

const RecordStore& RecordsOf(const platform::Engine& engine) {
    return engine.Store<RecordStore, MemoryRecordStore>();
}

}  // namespace mathquiz
