#include "platform/FileSettingsStore.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/JsonObject.h"
#include "platform/ShortText.h"

namespace platform {

FileSettingsStore::FileSettingsStore(std::string path, std::ostream& diagnostics)
    : path_(std::move(path)), diagnostics_(diagnostics) {
    Load();
}

std::string FileSettingsStore::DefaultPath(const EnvironmentLookup& environment,
                                           const AccountHomeLookup& account) {
    // Relative values are to be ignored, as the XDG base directory rules say.
    const std::string config = environment("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() == '/') {
        return config + "/mathquiz/settings.json";
    }
    const std::string home = HomeFolder(environment, account);
    return home.empty() ? std::string() : home + "/.config/mathquiz/settings.json";
}

std::string FileSettingsStore::ToText(const std::map<std::string, Value>& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    // Texts that are not UTF-8 are written with replacement characters, not thrown on.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<FileSettingsStore::Contents> FileSettingsStore::FromText(const std::string& text,
                                                                       std::string& problem) {
    const std::optional<nlohmann::json> document = ParseJsonObject(text, problem);
    if (!document) {
        return std::nullopt;
    }
    Contents contents;
    for (const auto& [key, value] : document->items()) {
        if (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX) {
            contents.values[key] = value.get<int>();
        } else if (value.is_string()) {
            contents.values[key] = value.get<std::string>();
        } else {
            contents.dropped.push_back(key);
        }
    }
    return contents;
}

namespace {

// The dropped keys for a message: the first few, quoted and cut short, and how many more.
std::string KeyList(const std::vector<std::string>& keys) {
    constexpr std::size_t kShown = 5;
    std::string list;
    for (std::size_t i = 0; i < keys.size() && i < kShown; ++i) {
        list += (i == 0 ? "\"" : ", \"") + ShortText(keys[i], 40) + "\"";
    }
    if (keys.size() > kShown) {
        list += " and " + std::to_string(keys.size() - kShown) + " more";
    }
    return list;
}

}  // namespace

void FileSettingsStore::Load() {
    RemoveLeftoverTemporaries(path_);  // of games killed while they wrote
    values_ = ReadFile(true);
    if (!changed_.empty()) {
        Save();  // the values kept from a file set aside, so the next start finds them
    }
}

std::map<std::string, SettingsStore::Value> FileSettingsStore::ReadFile(bool atStart) {
    const FileRead file = ReadSmallFile(path_, kMaxFileSize);
    if (file.status == FileRead::Status::Missing) {
        return {};
    }
    if (file.status == FileRead::Status::Unreadable) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: cannot read the settings file " << path_ << " (" << file.error
                     << "); " << (atStart ? "playing with the defaults" : "playing on")
                     << ", kept in memory only\n";
        return {};
    }
    if (file.status == FileRead::Status::TooLarge) {
        SetAside("larger than " + std::to_string(kMaxFileSize / 1024) + " KiB", atStart);
        return {};
    }
    std::string problem;
    std::optional<Contents> contents = FromText(file.text, problem);
    if (!contents) {
        SetAside(problem, atStart);
        return {};
    }
    if (contents->dropped.empty()) {
        return std::move(contents->values);
    }
    std::string error;
    const std::string backup = MoveAside(path_, error);
    const std::string which =
        "the values of " + KeyList(contents->dropped) + " are neither whole numbers nor texts";
    if (backup.empty()) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: the settings file " << path_ << " is damaged (" << which
                     << ") and could not be moved aside (" << error
                     << "); dropped those settings and kept the others in memory only\n";
        return std::move(contents->values);
    }
    backupPath_ = backup;
    diagnostics_ << "mathquiz: the settings file " << path_ << " was damaged (" << which
                 << "); kept it as " << backup << ", dropped those settings and kept the others\n";
    // At start the good values go back into a file of their own at once; a save takes
    // them with the rest of what it read.
    if (atStart) {
        for (const auto& [key, value] : contents->values) {
            changed_.insert(key);
        }
    }
    return std::move(contents->values);
}

bool FileSettingsStore::SetAside(const std::string& reason, bool atStart) {
    std::string error;
    const std::string backup = MoveAside(path_, error);
    const char* outcome =
        atStart ? "started from the defaults" : "kept only the settings of this game";
    if (backup.empty()) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: the settings file " << path_ << " is damaged (" << reason
                     << ") and could not be moved aside (" << error << "); "
                     << (atStart ? "playing with the defaults" : "playing on")
                     << ", kept in memory only\n";
        return false;
    }
    backupPath_ = backup;
    diagnostics_ << "mathquiz: the settings file " << path_ << " was damaged (" << reason
                 << "); kept it as " << backup << " and " << outcome << "\n";
    return true;
}

bool FileSettingsStore::Fits(const std::string& key, const Value& value) const {
    std::map<std::string, Value> next = values_;
    next[key] = value;
    return ToText(next).size() <= kMaxFileSize;
}

void FileSettingsStore::SetInt(const std::string& key, int value) {
    Set(key, Value(value));
}

void FileSettingsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, Value(value));
}

void FileSettingsStore::Set(const std::string& key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) {
        return;
    }
    if (!Fits(key, value)) {
        diagnostics_ << "mathquiz: not keeping the setting \"" << ShortText(key, 40)
                     << "\": the settings file would grow past "
                     << std::to_string(kMaxFileSize / 1024) << " KiB\n";
        return;
    }
    values_[key] = std::move(value);
    changed_.insert(key);
    Save();
}

void FileSettingsStore::Save() {
    if (readOnly_) {
        return;
    }
    // Another game may have saved since this one last read the file: what it saved is
    // taken, and only the keys changed here are put over it. Keys missing from the file
    // (a file removed or set aside meanwhile) keep their values here.
    const FolderLock lock(path_);
    const std::map<std::string, Value> onDisk = ReadFile(false);
    if (readOnly_) {
        return;  // no longer a file of ours to write
    }
    std::map<std::string, Value> merged = values_;
    for (const auto& [key, value] : onDisk) {
        if (changed_.count(key) == 0) {
            merged[key] = value;
        }
    }
    const std::string bytes = ToText(merged);
    if (bytes.size() > kMaxFileSize) {
        ReportUnsaved("together with the file's other settings they would be larger than " +
                      std::to_string(kMaxFileSize / 1024) + " KiB");
        return;
    }
    std::string error;
    if (!WriteFileAtomically(path_, bytes, error)) {
        ReportUnsaved(error);
        return;
    }
    values_ = std::move(merged);
    changed_.clear();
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
