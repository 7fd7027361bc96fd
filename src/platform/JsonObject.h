#pragma once
// The text of a file that holds one JSON object, as the settings file and the records
// file do: read whole, or refused with the reason.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The object the text holds; nothing, with the reason in problem, for text that is not
// JSON (a NUL byte anywhere in it included) or whose JSON is not an object.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string& problem);

}  // namespace platform
