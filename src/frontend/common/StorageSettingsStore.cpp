#include "frontend/common/StorageSettingsStore.h"

#include <utility>

#include "platform/FileSettingsStore.h"

namespace mathquiz::frontend {

using platform::FileSettingsStore;

StorageSettingsStore::StorageSettingsStore(TextStorage& storage, Diagnostics diagnostics)
    : slot_(storage, kKey, "settings", diagnostics), diagnostics_(std::move(diagnostics)) {
    const std::optional<std::string> text = slot_.Read();
    if (!text) {
        return;  // the first start, or no storage
    }
    std::string problem;
    std::optional<FileSettingsStore::Contents> contents =
        text->size() > FileSettingsStore::kMaxFileSize
            ? std::nullopt
            : FileSettingsStore::FromText(*text, problem);
    if (!contents) {
        slot_.SetAside(
            *text,
            problem.empty()
                ? "larger than " + std::to_string(FileSettingsStore::kMaxFileSize / 1024) + " KiB"
                : problem,
            "started from the defaults");
        return;
    }
    values_ = std::move(contents->values);
    if (!contents->dropped.empty()) {
        std::string keys;
        for (const std::string& key : contents->dropped) {
            keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        }
        slot_.SetAside(*text, "the values of " + keys + " are neither whole numbers nor texts",
                       "kept the other settings");
        slot_.Write(FileSettingsStore::ToText(values_));
    }
}

bool StorageSettingsStore::Fits(const std::string& key, const Value& value) const {
    std::map<std::string, Value> next = values_;
    next[key] = value;
    return FileSettingsStore::ToText(next).size() <= FileSettingsStore::kMaxFileSize;
}

void StorageSettingsStore::SetInt(const std::string& key, int value) {
    Set(key, Value(value));
}

void StorageSettingsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, Value(value));
}

void StorageSettingsStore::Set(const std::string& key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) {
        return;
    }
    if (!Fits(key, value)) {
        diagnostics_("mathquiz: not keeping the setting \"" + key.substr(0, 40) +
                     "\": the stored settings would grow past " +
                     std::to_string(FileSettingsStore::kMaxFileSize / 1024) + " KiB");
        return;
    }
    values_[key] = std::move(value);
    slot_.Write(FileSettingsStore::ToText(values_));
}

}  // namespace mathquiz::frontend
