#include "frontend/common/StorageSettingsStore.h"

#include <ostream>

#include "platform/SettingsJson.h"

namespace mathquiz::frontend {

StorageSettingsStore::StorageSettingsStore(TextStorage& storage, std::ostream& diagnostics)
    : storage_(storage), diagnostics_(diagnostics) {
    Load();
}

void StorageSettingsStore::Load() {
    if (!storage_.Available()) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: no storage to keep the settings in; playing with the "
                        "defaults, kept in memory only\n";
        return;
    }
    const std::optional<std::string> text = storage_.Read(kKey);
    if (!text) {
        return;  // the first start
    }
    platform::ParsedSettings parsed = platform::ParseSettings(*text);
    if (parsed.damage.empty()) {
        values_ = std::move(parsed.values);
        return;
    }
    const std::string base = std::string(kKey) + ".damaged-" + storage_.Timestamp();
    std::string backup = base;
    for (int n = 2; storage_.Read(backup); ++n) {
        backup = base + "-" + std::to_string(n);
    }
    if (!storage_.Write(backup, *text)) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: the stored settings are damaged (" << parsed.damage
                     << ") and could not be kept aside; playing with the defaults, kept in "
                        "memory only\n";
        return;
    }
    storage_.Remove(kKey);
    backupKey_ = backup;
    diagnostics_ << "mathquiz: the stored settings were damaged (" << parsed.damage
                 << "); kept them as " << backup << " and started from the defaults\n";
}

void StorageSettingsStore::SetInt(const std::string& key, int value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) {
        return;
    }
    MemorySettingsStore::SetInt(key, value);
    Save();
}

void StorageSettingsStore::SetString(const std::string& key, const std::string& value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) {
        return;
    }
    MemorySettingsStore::SetString(key, value);
    Save();
}

void StorageSettingsStore::Save() {
    if (readOnly_) {
        return;
    }
    if (storage_.Write(kKey, platform::SettingsText(values_))) {
        persistent_ = true;
        return;
    }
    persistent_ = false;
    if (!reportedUnsaved_) {
        reportedUnsaved_ = true;
        diagnostics_ << "mathquiz: cannot store the settings; playing on with the settings "
                        "kept in memory\n";
    }
}

}  // namespace mathquiz::frontend
