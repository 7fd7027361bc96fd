/*
 * Keeps one document as a text in a key-value storage. A save reads the stored text afresh, lets
 * the caller merge its data into it and writes the result back. Once the storage proves out of
 * reach, or a damaged text cannot be moved away, a read-only flag stops later saves.
 */
#include "frontend/common/StorageDocument.h"

#include <utility>

namespace mathquiz::frontend {

StorageDocument::StorageDocument(TextStorage& storage, std::string key, std::string what,
                                 std::size_t limit, Diagnostics diagnostics)
    : DocumentStore(std::move(what), limit),
      storage_(storage),
      key_(std::move(key)),
      diagnostics_(std::move(diagnostics)) {}

// A missing storage is reported on the first read alone, as the flag is then set. A text of
// exactly the limit is accepted; a longer one is set aside and the caller sees nothing stored.
std::optional<std::string> StorageDocument::Read(const platform::AsideWords& words) {
    if (!storage_.Available()) {
        if (!readOnly_) {
            readOnly_ = true;
            persistent_ = false;
            Say("mathquiz: no storage to keep the " + what() +
                " in; playing on with them in memory only");
        }
        return std::nullopt;
    }
    std::optional<std::string> text = storage_.Read(key_);
    if (text && text->size() > limit()) {
        SetAside(*text, TooLarge(), words);
        return std::nullopt;
    }
    return text;
}

bool StorageDocument::SetAside(const std::string& text, const std::string& reason,
                               const platform::AsideWords& words) {
    const std::string base = key_ + ".damaged-" + storage_.Timestamp();
    std::string backup = base;
    // Finds a free key, so an earlier backup from the same moment survives: base, then base-2,
    // base-3 and so on.
    for (int n = 2; storage_.Read(backup); ++n) {
        backup = base + "-" + std::to_string(n);
    }
    if (!storage_.Write(backup, text)) {
        readOnly_ = true;
        persistent_ = false;
        Say("mathquiz: the stored " + what() + " are damaged (" + reason +
            ") and could not be kept aside; " + words.lost);
        return false;
    }
    // Removed after the backup is written, so the text is under at least one key throughout.
    storage_.Remove(key_);
    backup_ = backup;
    Say("mathquiz: the stored " + what() + " were damaged (" + reason + "); kept them as " +
        backup + words.kept);
    return true;
}

bool StorageDocument::Save(const Merge& merge) {
    if (readOnly_) {
        return false;
    }
    const std::optional<std::string> text = merge(
        platform::StoredText([this](const platform::AsideWords& words) { return Read(words); }));
    // Checked again because the merge can call Read, which may have set the flag; writing now
    // would overwrite a text that could not be kept aside.
    if (!text || readOnly_) {
        return false;
    }
    if (!storage_.Write(key_, *text)) {
        ReportUnsaved("no room");
        return false;
    }
    persistent_ = true;
    return true;
}

void StorageDocument::ReportUnsaved(const std::string& /*reason*/) {
    // The browser gives no reason worth a player's reading.
    persistent_ = false;
    if (reportedUnsaved_) {
        return;
    }
    reportedUnsaved_ = true;
    Say("mathquiz: cannot store the " + what() + "; playing on with them kept in memory");
}

}  // namespace mathquiz::frontend
