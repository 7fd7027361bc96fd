/*
 * Keeps documents as JSON files in the folder of the settings file: the records under one fixed
 * name, others under the name a maker is given.
 */
#include "progress/FileRecordStore.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "platform/FileDocument.h"

namespace mathquiz {

// The base is built before path_, so the document gets path while it is still whole; the move
// comes last.
FileRecordStore::FileRecordStore(std::string path, std::ostream& diagnostics)
    : StoredRecords(
          std::make_unique<platform::FileDocument>(path, "records", kMaxFileSize, diagnostics)),
      path_(std::move(path)) {}

std::string FileRecordStore::BesideSettings(const std::string& settingsPath) {
    return (std::filesystem::path(settingsPath).parent_path() / "records.json").string();
}

DocumentMaker FilesBesideSettings(const std::string& settingsPath, std::ostream& diagnostics) {
    const std::filesystem::path folder = std::filesystem::path(settingsPath).parent_path();
    // The folder is copied into the maker but the stream is held by reference, so diagnostics must
    // outlive the maker.
    return [folder, &diagnostics](const std::string& name, const std::string& what,
                                  std::size_t limit) -> std::unique_ptr<platform::DocumentStore> {
        return std::make_unique<platform::FileDocument>((folder / (name + ".json")).string(), what,
                                                        limit, diagnostics);
    };
}

}  // namespace mathquiz
