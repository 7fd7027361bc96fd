#include "platform/JsonObject.h"

namespace platform {

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string& problem) {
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
