/*
 * Reads, writes and sets aside one text in a key-value storage. Reading or setting aside can turn
 * the slot read-only, after which writes do nothing, so a text that could not be moved stays as it
 * was.
 */
#include "frontend/common/StorageSlot.h"

#include <utility>

namespace mathquiz::frontend {

StorageSlot::StorageSlot(TextStorage& storage, std::string key, std::string what,
                         Diagnostics diagnostics)
    : storage_(storage),
      key_(std::move(key)),
      what_(std::move(what)),
      diagnostics_(std::move(diagnostics)) {}

std::optional<std::string> StorageSlot::Read() {
    if (!storage_.Available()) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_("mathquiz: no storage to keep the " + what_ +
                     " in; playing on with them in memory only");
        return std::nullopt;
    }
    return storage_.Read(key_);
}

void StorageSlot::SetAside(const std::string& text, const std::string& reason,
                           const std::string& instead) {
    const std::string base = key_ + ".damaged-" + storage_.Timestamp();
    std::string backup = base;
    // Tries base, base-2, base-3 and so on until a key is free, so no earlier backup is
    // overwritten.
    for (int n = 2; storage_.Read(backup); ++n) {
        backup = base + "-" + std::to_string(n);
    }
    if (!storage_.Write(backup, text)) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_("mathquiz: the stored " + what_ + " are damaged (" + reason +
                     ") and could not be kept aside; " + instead + ", kept in memory only");
        return;
    }
    // The original goes after its copy is stored; the other order could lose both.
    storage_.Remove(key_);
    backupKey_ = backup;
    diagnostics_("mathquiz: the stored " + what_ + " were damaged (" + reason + "); kept them as " +
                 backup + " and " + instead);
}

void StorageSlot::Write(const std::string& text) {
    if (readOnly_) {
        return;
    }
    // A later success makes the data persistent again, but the report flag stays set, so a second
    // run of failures is silent.
    if (storage_.Write(key_, text)) {
        persistent_ = true;
        return;
    }
    persistent_ = false;
    if (!reportedUnsaved_) {
        reportedUnsaved_ = true;
        diagnostics_("mathquiz: cannot store the " + what_ +
                     "; playing on with them kept in memory");
    }
}

}  // namespace mathquiz::frontend
