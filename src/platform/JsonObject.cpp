#include "platform/JsonObject.h"

namespace platform {

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string& problem) {
    // The reader takes a NUL byte for the end of its input, so a file with one after its
    // object would be read up to it and the rest lost at the next save. JSON text never
    // holds one (not even in a string, where it is written \u0000).
    if (text.find('\0') != std::string_view::npos) {
        problem = "holds a NUL byte";
        return std::nullopt;
    }
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    return document;
}

}  // namespace platform
