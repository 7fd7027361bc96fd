#pragma once
// The settings as text: one JSON object whose members are the keys, each holding a
// whole number (that fits an int) or a text. Every persistent store keeps them so, and
// reads them back by the same rules: anything else is damaged.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace platform {

struct ParsedSettings {
    std::map<std::string, SettingsStore::Value> values;
    std::string damage;  // why the text is not settings of ours; empty when it is
};

// Settings texts longer than this are not ours; they are treated as damaged.
inline constexpr std::size_t kMaxSettingsSize = 64 * 1024;

ParsedSettings ParseSettings(std::string_view text);
// The text of the settings, indented, ending in a line break. Texts that are not UTF-8
// are written with replacement characters.
std::string SettingsText(const std::map<std::string, SettingsStore::Value>& values);

}  // namespace platform
