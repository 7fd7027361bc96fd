/*
 * Converts settings between JSON text and a map of typed values. Parsing is all or nothing: the
 * first fault found fills damage and leaves values empty, so an empty map alone does not tell
 * damaged text from an empty object.
 */
#include "platform/SettingsJson.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace platform {

ParsedSettings ParseSettings(std::string_view text) {
    ParsedSettings parsed;
    if (text.size() > kMaxSettingsSize) {
        parsed.damage = "larger than " + std::to_string(kMaxSettingsSize / 1024) + " KiB";
        return parsed;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        parsed.damage = "not valid JSON";
        return parsed;
    }
    if (!document.is_object()) {
        parsed.damage = "not a JSON object";
        return parsed;
    }
    for (const auto& [key, value] : document.items()) {
        // 2147483647 is kept, while 2147483648, 1.0 and true are damage.
        if (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX) {
            parsed.values[key] = value.get<int>();
        } else if (value.is_string()) {
            parsed.values[key] = value.get<std::string>();
        } else {
            // Drops the members already read: {"a": 1, "b": true} yields no values, only damage
            // naming b.
            parsed.values.clear();
            parsed.damage = "the value of \"" + key + "\" is neither a whole number nor a text";
            return parsed;
        }
    }
    return parsed;
}

std::string SettingsText(const std::map<std::string, SettingsStore::Value>& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    // The replace handler matters because dump would otherwise throw on invalid UTF-8.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace platform
