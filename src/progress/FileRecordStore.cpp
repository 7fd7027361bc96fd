#include "progress/FileRecordStore.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "platform/FileDocument.h"

namespace mathquiz {

FileRecordStore::FileRecordStore(std::string path, std::ostream& diagnostics)
    : StoredRecords(
          std::make_unique<platform::FileDocument>(path, "records", kMaxFileSize, diagnostics)),
      path_(std::move(path)) {}

std::string FileRecordStore::BesideSettings(const std::string& settingsPath) {
    return (std::filesystem::path(settingsPath).parent_path() / "records.json").string();
}

}  // namespace mathquiz
