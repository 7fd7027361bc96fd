#include "platform/StoredSettings.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/JsonObject.h"
#include "platform/ShortText.h"

namespace platform {
namespace {

// What the game does when the settings are set aside whole: at start it plays with the
// defaults; at a save it keeps what this game holds.
AsideWords Whole(bool atStart) {
    if (atStart) {
        return {" and started from the defaults", "playing with the defaults, kept in memory only"};
    }
    return {" and kept only the settings of this game", "playing on, kept in memory only"};
}

const AsideWords kInPart = {", dropped those settings and kept the others",
                            "dropped those settings and kept the others in memory only"};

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

std::string Kibibytes(std::size_t bytes) {
    return std::to_string(bytes / 1024) + " KiB";
}

}  // namespace

StoredSettings::StoredSettings(std::unique_ptr<DocumentStore> document)
    : document_(std::move(document)) {
    values_ = Take(document_->Read(Whole(true)), true);
    if (keptInPart_) {
        Save();  // the values kept from a text set aside, so the next start finds them
    }
}

std::string StoredSettings::ToText(const std::map<std::string, Value>& values) {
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

std::optional<StoredSettings::Contents> StoredSettings::FromText(const std::string& text,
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

std::map<std::string, SettingsStore::Value> StoredSettings::Take(
    const std::optional<std::string>& text, bool atStart) {
    if (!text) {
        return {};
    }
    std::string problem;
    std::optional<Contents> contents = FromText(*text, problem);
    if (!contents) {
        document_->SetAside(*text, problem, Whole(atStart));
        return {};
    }
    if (contents->dropped.empty()) {
        return std::move(contents->values);
    }
    const std::string which =
        "the values of " + KeyList(contents->dropped) + " are neither whole numbers nor texts";
    if (!document_->SetAside(*text, which, kInPart)) {
        return std::move(contents->values);
    }
    // At start the good values go back into a document of their own at once; a save takes
    // them with the rest of what it read.
    if (atStart) {
        keptInPart_ = true;
        for (const auto& [key, value] : contents->values) {
            changed_.insert(key);
        }
    }
    return std::move(contents->values);
}

bool StoredSettings::Fits(const std::string& key, const Value& value) const {
    std::map<std::string, Value> next = values_;
    next[key] = value;
    return ToText(next).size() <= document_->limit();
}

void StoredSettings::SetInt(const std::string& key, int value) {
    Set(key, Value(value));
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    Set(key, Value(value));
}

void StoredSettings::Set(const std::string& key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) {
        return;
    }
    if (!Fits(key, value)) {
        document_->Say("mathquiz: not keeping the setting \"" + ShortText(key, 40) + "\": " +
                       document_->Place() + " would grow past " + Kibibytes(document_->limit()));
        return;
    }
    values_[key] = std::move(value);
    changed_.insert(key);
    Save();
}

void StoredSettings::Reload() {
    if (!document_->writable()) {
        return;
    }
    for (auto& [key, value] : Take(document_->Read(Whole(false)), false)) {
        if (changed_.count(key) == 0) {
            values_[key] = std::move(value);
        }
    }
}

void StoredSettings::Save() {
    // Another game may have saved since this one last read the document: what it saved
    // is taken, and only the keys changed here are put over it. Keys missing from the
    // document (one removed or set aside meanwhile) keep their values here.
    std::map<std::string, Value> merged;
    const bool written =
        document_->Save([&](const StoredText& stored) -> std::optional<std::string> {
            const std::map<std::string, Value> onDisk = Take(stored.Read(Whole(false)), false);
            if (!document_->writable()) {
                return std::nullopt;  // no longer a place of ours to write
            }
            merged = values_;
            for (const auto& [key, value] : onDisk) {
                if (changed_.count(key) == 0) {
                    merged[key] = value;
                }
            }
            std::string bytes = ToText(merged);
            if (bytes.size() > document_->limit()) {
                document_->ReportUnsaved(
                    "together with the file's other settings they would be larger than " +
                    Kibibytes(document_->limit()));
                return std::nullopt;
            }
            return bytes;
        });
    if (written) {
        values_ = std::move(merged);
        changed_.clear();
    }
}

}  // namespace platform
