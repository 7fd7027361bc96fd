#include "platform/FileSettingsStore.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <utility>

#include "platform/AtomicFile.h"

namespace platform {

FileSettingsStore::FileSettingsStore(std::string path, std::ostream& diagnostics)
    : path_(std::move(path)), diagnostics_(diagnostics) {
    Load();
}

std::string FileSettingsStore::DefaultPath(const EnvironmentLookup& environment) {
    // Relative values are to be ignored, as the XDG base directory rules say.
    const std::string config = environment("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() == '/') {
        return config + "/mathquiz/settings.json";
    }
    const std::string home = environment("HOME");
    if (!home.empty()) {
        return home + "/.config/mathquiz/settings.json";
    }
    return ".config/mathquiz/settings.json";
}

void FileSettingsStore::Load() {
    const FileRead file = ReadSmallFile(path_, kMaxFileSize);
    if (file.status == FileRead::Status::Missing) {
        return;  // the first start: no file yet
    }
    if (file.status == FileRead::Status::Unreadable) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: cannot read the settings file " << path_ << " (" << file.error
                     << "); playing with the defaults, kept in memory only\n";
        return;
    }
    const std::string& text = file.text;
    if (text.size() > kMaxFileSize) {
        SetAside("larger than " + std::to_string(kMaxFileSize / 1024) + " KiB");
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        SetAside("not valid JSON");
        return;
    }
    if (!document.is_object()) {
        SetAside("not a JSON object");
        return;
    }
    std::map<std::string, Value> loaded;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX) {
            loaded[key] = value.get<int>();
        } else if (value.is_string()) {
            loaded[key] = value.get<std::string>();
        } else {
            SetAside("the value of \"" + key + "\" is neither a whole number nor a text");
            return;
        }
    }
    values_ = std::move(loaded);
}

void FileSettingsStore::SetAside(const std::string& reason) {
    values_.clear();
    std::string error;
    const std::string backup = MoveAside(path_, error);
    if (backup.empty()) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: the settings file " << path_ << " is damaged (" << reason
                     << ") and could not be moved aside (" << error
                     << "); playing with the defaults, kept in memory only\n";
        return;
    }
    backupPath_ = backup;
    diagnostics_ << "mathquiz: the settings file " << path_ << " was damaged (" << reason
                 << "); kept it as " << backup << " and started from the defaults\n";
}

void FileSettingsStore::SetInt(const std::string& key, int value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) {
        return;
    }
    MemorySettingsStore::SetInt(key, value);
    Save();
}

void FileSettingsStore::SetString(const std::string& key, const std::string& value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) {
        return;
    }
    MemorySettingsStore::SetString(key, value);
    Save();
}

void FileSettingsStore::Save() {
    if (readOnly_) {
        return;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    // Texts that are not UTF-8 are written with replacement characters, not thrown on.
    const std::string bytes =
        document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::string error;
    if (!WriteFileAtomically(path_, bytes, error)) {
        ReportUnsaved(error);
        return;
    }
    persistent_ = true;
}

void FileSettingsStore::ReportUnsaved(const std::string& reason) {
    persistent_ = false;
    if (reportedUnsaved_) {
        return;
    }
    reportedUnsaved_ = true;
    diagnostics_ << "mathquiz: cannot save the settings to " << path_ << " (" << reason
                 << "); playing on with the settings kept in memory\n";
}

}  // namespace platform
