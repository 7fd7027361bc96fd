/*
 * Reads, moves aside and saves one document file, with two flags carrying the outcome from call to
 * call. A file that can be neither read nor moved aside sets readOnly_, after which Save writes
 * nothing and the file stays as it is. persistent_ drops on those failures and on a failed write;
 * a later successful write raises it again.
 */
#include "platform/FileDocument.h"

#include <ostream>
#include <utility>

#include "platform/AtomicFile.h"

namespace platform {

FileDocument::FileDocument(std::string path, std::string what, std::size_t limit,
                           std::ostream& diagnostics)
    : DocumentStore(std::move(what), limit), path_(std::move(path)), diagnostics_(diagnostics) {
    RemoveLeftoverTemporaries(path_);  // of games killed while they wrote
}

std::optional<std::string> FileDocument::Read(const AsideWords& words) {
    FileRead file = ReadSmallFile(path_, limit());
    switch (file.status) {
        case FileRead::Status::Missing:
            return std::nullopt;
        case FileRead::Status::Unreadable:
            readOnly_ = true;
            persistent_ = false;
            diagnostics_ << "mathquiz: cannot read the " << what() << " file " << path_ << " ("
                         << file.error << "); " << words.lost << "\n";
            return std::nullopt;
        case FileRead::Status::TooLarge:
            SetAside(file.text, TooLarge(), words);
            return std::nullopt;
        case FileRead::Status::Read:
            break;
    }
    // file.text is a member, which a plain return would copy.
    return std::move(file.text);
}

bool FileDocument::SetAside(const std::string& /*text*/, const std::string& reason,
                            const AsideWords& words) {
    // The file itself is moved: it holds the text read, byte for byte.
    std::string error;
    const std::string moved = MoveAside(path_, error);
    if (moved.empty()) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: the " << what() << " file " << path_ << " is damaged (" << reason
                     << ") and could not be moved aside (" << error << "); " << words.lost << "\n";
        return false;
    }
    // readOnly_ is not set here: the path is free again, so the next Save can write a new file
    // there.
    backup_ = moved;
    diagnostics_ << "mathquiz: the " << what() << " file " << path_ << " was damaged (" << reason
                 << "); kept it as " << moved << words.kept << "\n";
    return true;
}

bool FileDocument::Save(const Merge& merge) {
    if (readOnly_) {
        return false;
    }
    // Held from the read inside the merge to the write, so that no other holder of the lock can
    // save in between and have its changes overwritten.
    const FolderLock lock(path_);
    const std::optional<std::string> bytes =
        merge(StoredText([this](const AsideWords& words) { return Read(words); }));
    // A Read made during the merge can set readOnly_ after the check at the top, so it is tested
    // again.
    if (!bytes || readOnly_) {
        return false;  // nothing to write, or no longer a file of ours to write
    }
    std::string error;
    if (!WriteFileAtomically(path_, *bytes, error)) {
        ReportUnsaved(error);
        return false;
    }
    persistent_ = true;
    return true;
}

void FileDocument::Say(const std::string& line) {
    diagnostics_ << line << "\n";
}

void FileDocument::ReportUnsaved(const std::string& reason) {
    persistent_ = false;
    // A later good save leaves reportedUnsaved_ set, so one object prints this line once at most.
    if (reportedUnsaved_) {
        return;
    }
    reportedUnsaved_ = true;
    diagnostics_ << "mathquiz: cannot save the " << what() << " to " << path_ << " (" << reason
                 << "); playing on with the " << what() << " kept in memory\n";
}

}  // namespace platform
