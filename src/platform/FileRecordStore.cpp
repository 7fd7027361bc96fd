/*
 * Keeps the game's records in memory and mirrors them to a file. The constructor loads the file
 * once; from then on each Put replaces the records in memory and writes them out whole. Trouble
 * with the file does not stop the game: it plays on with the records in memory, and persistent_
 * tells whether they also reach the disk. A file that can be neither read nor moved aside sets
 * readOnly_, which ends all writing.
 */
#include "platform/FileRecordStore.h"

#include <filesystem>
#include <ostream>
#include <utility>

#include "platform/AtomicFile.h"

namespace platform {

FileRecordStore::FileRecordStore(std::string path, std::ostream& diagnostics)
    : path_(std::move(path)), diagnostics_(diagnostics) {
    Load();
}

std::string FileRecordStore::BesideSettings(const std::string& settingsPath) {
    // "/home/a/settings.json" gives "/home/a/records.json"; a bare "settings.json" has an empty
    // parent and gives "records.json" in the working directory.
    return (std::filesystem::path(settingsPath).parent_path() / "records.json").string();
}

void FileRecordStore::Load() {
    RemoveLeftoverTemporaries(path_);  // of games killed while they wrote
    const FileRead file = ReadSmallFile(path_, kMaxFileSize);
    if (file.status == FileRead::Status::Missing) {
        return;
    }
    if (file.status == FileRead::Status::Unreadable) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: cannot read the records file " << path_ << " (" << file.error
                     << "); playing on with empty records, kept in memory only\n";
        return;
    }
    if (file.status == FileRead::Status::TooLarge) {
        SetAside("larger than " + std::to_string(kMaxFileSize / 1024) + " KiB");
        return;
    }
    std::string problem;
    auto records = RecordsFromText(file.text, problem);
    if (!records) {
        SetAside(problem);
        return;
    }
    // The base class's Put is named outright, since this class's own would write the file just
    // read straight back.
    MemoryRecordStore::Put(std::move(*records));
}

void FileRecordStore::SetAside(const std::string& reason) {
    std::string error;
    const std::string backup = MoveAside(path_, error);
    if (backup.empty()) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: the records file " << path_ << " is damaged (" << reason
                     << ") and could not be moved aside (" << error
                     << "); playing on with empty records, kept in memory only\n";
        return;
    }
    // With the damaged file out of the way, readOnly_ stays unset and the next Put creates a new
    // file at path_.
    backupPath_ = backup;
    diagnostics_ << "mathquiz: the records file " << path_ << " was damaged (" << reason
                 << "); kept it as " << backup << " and started with empty records\n";
}

void FileRecordStore::Put(Records records) {
    // Memory comes first: the text written below is made from records_, and the new records count
    // even when the file cannot be written.
    MemoryRecordStore::Put(std::move(records));
    if (readOnly_) {
        return;
    }
    const FolderLock lock(path_);  // so that no game takes its temporary for a leftover
    std::string error;
    if (!WriteFileAtomically(path_, RecordsToText(records_), error)) {
        ReportUnsaved(error);
        return;
    }
    persistent_ = true;
}

void FileRecordStore::ReportUnsaved(const std::string& reason) {
    // Cleared on every failure, though the line below is printed only for the first.
    persistent_ = false;
    if (reportedUnsaved_) {
        return;
    }
    reportedUnsaved_ = true;
    diagnostics_ << "mathquiz: cannot save the records to " << path_ << " (" << reason
                 << "); playing on with the records kept in memory\n";
}

}  // namespace platform
