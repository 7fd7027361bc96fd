#include "progress/Records.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/JsonObject.h"

namespace mathquiz {
namespace {

using nlohmann::json;

// The counted fields of a tally, by their names in the text form.
constexpr std::pair<const char*, int SceneTally::*> kTallyFields[] = {
    {"played", &SceneTally::played}, {"best", &SceneTally::best},   {"right", &SceneTally::right},
    {"wrong", &SceneTally::wrong},   {"wins1", &SceneTally::wins1}, {"wins2", &SceneTally::wins2},
    {"draws", &SceneTally::draws}};

constexpr std::pair<const char*, int PlayedGame::*> kGameCounts[] = {
    {"right", &PlayedGame::right},
    {"wrong", &PlayedGame::wrong},
    {"passes", &PlayedGame::passes},
    {"score1", &PlayedGame::score1},
    {"score2", &PlayedGame::score2}};

constexpr std::size_t kMaxName = 64;    // longer scene names are none of ours
constexpr std::size_t kMaxScenes = 64;  // the game has 21 play screens
constexpr double kMaxSeconds = 1e9;     // some thirty years: no game of ours lasts longer

// Tenths of a second are plenty, and keep the file short.
double Tenths(double seconds) {
    return std::round(seconds * 10.0) / 10.0;
}

// A count of the text form: a whole number from 0 up; absent reads as 0.
bool ReadCount(const json& object, const char* key, int& out, std::string& problem) {
    const auto it = object.find(key);
    if (it == object.end()) {
        out = 0;
        return true;
    }
    if (!it->is_number_integer() || *it < 0 || *it > INT_MAX) {
        problem = std::string("\"") + key + "\" is not a count";
        return false;
    }
    out = it->get<int>();
    return true;
}

bool ReadText(const json& object, const char* key, std::string& out, std::string& problem) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string() ||
        it->get_ref<const std::string&>().size() > kMaxName) {
        problem = std::string("\"") + key + "\" is not a short text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

void CutHistory(Records& records) {
    while (records.history.size() > Records::kHistoryLength) {
        records.history.pop_back();
    }
}

std::string RecordsToText(const Records& records) {
    json scenes = json::object();
    for (const auto& [name, tally] : records.scenes) {
        json entry = json::object();
        for (const auto& [key, field] : kTallyFields) {
            entry[key] = tally.*field;
        }
        scenes[name] = std::move(entry);
    }
    json history = json::array();
    for (const PlayedGame& game : records.history) {
        json entry{{"when", game.when}, {"scene", game.scene}};
        for (const auto& [key, field] : kGameCounts) {
            entry[key] = game.*field;
        }
        entry["seconds"] = Tenths(std::clamp(game.seconds, 0.0, kMaxSeconds));
        history.push_back(std::move(entry));
    }
    const json document{{"scenes", std::move(scenes)}, {"history", std::move(history)}};
    return document.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<Records> RecordsFromText(std::string_view text, std::string& problem) {
    const std::optional<json> parsed = platform::ParseJsonObject(text, problem);
    if (!parsed) {
        return std::nullopt;
    }
    const json& document = *parsed;
    Records records;
    const auto scenes = document.find("scenes");
    if (scenes != document.end()) {
        if (!scenes->is_object()) {
            problem = "\"scenes\" is not an object";
            return std::nullopt;
        }
        // So many screens are none of ours, and written out in full they would outgrow
        // what the reader takes.
        if (scenes->size() > kMaxScenes) {
            problem = "more than " + std::to_string(kMaxScenes) + " screens";
            return std::nullopt;
        }
        for (const auto& [name, entry] : scenes->items()) {
            if (!entry.is_object() || name.size() > kMaxName) {
                problem = "the tally of \"" + name.substr(0, kMaxName) + "\" is not an object";
                return std::nullopt;
            }
            SceneTally tally;
            for (const auto& [key, field] : kTallyFields) {
                if (!ReadCount(entry, key, tally.*field, problem)) {
                    return std::nullopt;
                }
            }
            records.scenes[name] = tally;
        }
    }
    const auto history = document.find("history");
    if (history != document.end()) {
        if (!history->is_array()) {
            problem = "\"history\" is not a list";
            return std::nullopt;
        }
        for (const json& entry : *history) {
            if (!entry.is_object()) {
                problem = "a game of the history is not an object";
                return std::nullopt;
            }
            PlayedGame game;
            if (!ReadText(entry, "when", game.when, problem) ||
                !ReadText(entry, "scene", game.scene, problem)) {
                return std::nullopt;
            }
            for (const auto& [key, field] : kGameCounts) {
                if (!ReadCount(entry, key, game.*field, problem)) {
                    return std::nullopt;
                }
            }
            const auto seconds = entry.find("seconds");
            if (seconds != entry.end()) {
                if (!seconds->is_number() || !(seconds->get<double>() >= 0.0) ||
                    seconds->get<double>() > kMaxSeconds) {
                    problem = "\"seconds\" is not a length of time";
                    return std::nullopt;
                }
                game.seconds = Tenths(seconds->get<double>());
            }
            records.history.push_back(std::move(game));
        }
    }
    CutHistory(records);
    return records;
}

}  // namespace mathquiz
