#pragma once
// The settings kept as one text under one key of a key-value storage (the browser's
// localStorage): the same JSON object as the settings file, read, merged and set aside by
// the same rules (see platform/StoredSettings.h, and StorageDocument.h for the storage's
// own failures).

#include <string>

#include "frontend/common/StorageDocument.h"
#include "platform/StoredSettings.h"

namespace mathquiz::frontend {

class StorageSettingsStore : public platform::StoredSettings {
  public:
    static constexpr const char* kKey = "mathquiz.settings";

    StorageSettingsStore(TextStorage& storage, Diagnostics diagnostics);

    const std::string& backupKey() const { return document().backup(); }
};

}  // namespace mathquiz::frontend
