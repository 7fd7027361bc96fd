/*
 * Looks up settings by key, with a general Get built on the virtual getters and an in-memory store
 * over one map. Each key holds a single variant, so setting a text over an integer replaces both
 * value and type.
 */
#include "platform/SettingsStore.h"

namespace platform {

std::optional<SettingsStore::Value> SettingsStore::Get(const std::string& key) const {
    if (!HasKey(key)) {
        return std::nullopt;
    }
    std::string text = GetString(key);
    if (!text.empty()) {
        return Value(std::move(text));
    }
    // A stored empty text also ends up here and is reported as an integer, which is why
    // MemorySettingsStore overrides Get.
    return Value(GetInt(key));
}

bool MemorySettingsStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

int MemorySettingsStore::GetInt(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return 0;
    }
    // get_if gives null when the key holds a text, so the mismatch reads as 0 instead of throwing.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

void MemorySettingsStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

std::string MemorySettingsStore::GetString(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return {};
    }
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
}

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

std::optional<SettingsStore::Value> MemorySettingsStore::Get(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

}  // namespace platform
