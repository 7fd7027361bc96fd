/*
 * Binds the settings to a storage document under their fixed key and size limit; the base class
 * does the rest.
 */
#include "frontend/common/StorageSettingsStore.h"

#include <memory>
#include <utility>

namespace mathquiz::frontend {

StorageSettingsStore::StorageSettingsStore(TextStorage& storage, Diagnostics diagnostics)
    : StoredSettings(std::make_unique<StorageDocument>(storage, kKey, "settings", kMaxSize,
                                                       std::move(diagnostics))) {}

}  // namespace mathquiz::frontend
