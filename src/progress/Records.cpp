/*
 * Turns the records into JSON text and back, keeps them within their limits, and merges the games
 * of two running copies. Tables of member pointers pair each count with its key, so that writer
 * and reader walk the same fields. A merge first asks GamesAdded whether mine grew out of base; if
 * so, only the differences go onto stored, and KeepWithinLimits trims the result. Reading stops at
 * the first bad value, so a caller gets whole records or none.
 */
#include "progress/Records.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/JsonObject.h"

namespace mathquiz {
namespace {

using nlohmann::json;

// The counted fields of a tally, by their names in the text form.
constexpr std::pair<const char*, int SceneTally::*> kTallyFields[] = {
    {"played", &SceneTally::played}, {"best", &SceneTally::best},   {"right", &SceneTally::right},
    {"wrong", &SceneTally::wrong},   {"wins1", &SceneTally::wins1}, {"wins2", &SceneTally::wins2},
    {"draws", &SceneTally::draws}};

// RecordsToText and RecordsFromText both loop over this table, so a count added here is written
// and read at once. The texts and the seconds have their own checks and are handled apart.
constexpr std::pair<const char*, int PlayedGame::*> kGameCounts[] = {
    {"right", &PlayedGame::right},
    {"wrong", &PlayedGame::wrong},
    {"passes", &PlayedGame::passes},
    {"score1", &PlayedGame::score1},
    {"score2", &PlayedGame::score2}};

constexpr std::size_t kMaxName = 64;  // longer scene names are none of ours
constexpr double kMaxSeconds = 1e9;   // some thirty years: no game of ours lasts longer

// Tenths of a second are plenty, and keep the file short.
double Tenths(double seconds) {
    // 12.34 becomes 123.4, rounds to 123 and gives 12.3. Both writer and reader round, so a value
    // read back and written again stays the same.
    return std::round(seconds * 10.0) / 10.0;
}

// A count of the text form: a whole number from 0 up; absent reads as 0.
bool ReadCount(const json& object, const char* key, int& out, std::string& problem) {
    const auto it = object.find(key);
    if (it == object.end()) {
        out = 0;
        return true;
    }
    // The range is tested on the JSON value, before get<int> could narrow it. A number written as
    // 1.0 is parsed as floating point and refused, and so is an explicit null: only a missing key
    // reads as 0.
    if (!it->is_number_integer() || *it < 0 || *it > INT_MAX) {
        problem = std::string("\"") + key + "\" is not a count";
        return false;
    }
    out = it->get<int>();
    return true;
}

bool ReadText(const json& object, const char* key, std::string& out, std::string& problem) {
    const auto it = object.find(key);
    // Unlike a count, a text must be present, though it may be empty. The type test comes first
    // because get_ref throws on a value that is not a string; the length is in bytes, not letters.
    if (it == object.end() || !it->is_string() ||
        it->get_ref<const std::string&>().size() > kMaxName) {
        problem = std::string("\"") + key + "\" is not a short text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// The counts a game adds to its screen's tally (the best is kept, not added).
constexpr int SceneTally::*kAddedFields[] = {&SceneTally::played, &SceneTally::right,
                                             &SceneTally::wrong,  &SceneTally::wins1,
                                             &SceneTally::wins2,  &SceneTally::draws};

int AddCount(int count, long long more) {
    // The sum is made in long long and then clamped, so a full count stays at INT_MAX instead of
    // overflowing: 2147483600 plus 100 gives 2147483647.
    return static_cast<int>(std::clamp<long long>(count + more, 0, INT_MAX));
}

// How many games mine has on top of base: its screens' games played grew by as many, and
// its history is those games before base's. Nothing when mine is not base with games
// added.
std::optional<std::size_t> GamesAdded(const Records& base, const Records& mine) {
    // Wider than the counts, as the growth of several screens together may pass INT_MAX.
    long long added = 0;
    for (const auto& [name, tally] : mine.scenes) {
        const auto before = base.scenes.find(name);
        const SceneTally old = before == base.scenes.end() ? SceneTally{} : before->second;
        // Playing on can only raise these counts, so one smaller than in base (3 played where base
        // had 5) means mine did not grow out of base.
        for (const auto field : kAddedFields) {
            if (tally.*field < old.*field) {
                return std::nullopt;
            }
        }
        if (tally.best < old.best) {
            return std::nullopt;
        }
        added += tally.played - old.played;
    }
    const std::size_t games = static_cast<std::size_t>(added);
    // With 5 games in base and 2 added, mine's history has 7 and the last 5 must be base's. At
    // full length, 200 games with 2 added keep 198, and base's two oldest have dropped out. The
    // min keeps the unsigned subtraction from wrapping when more games were added than the history
    // holds.
    const std::size_t kept = mine.history.size() - std::min(games, mine.history.size());
    // The rest of mine's history is base's, cut where the history's length cuts it.
    if (kept > base.history.size() ||
        (kept < base.history.size() && mine.history.size() < Records::kHistoryLength)) {
        return std::nullopt;
    }
    // This form of std::equal reads as many games from base as it is given from mine; the length
    // check before it makes sure that base has them.
    if (!std::equal(mine.history.end() - static_cast<std::ptrdiff_t>(kept), mine.history.end(),
                    base.history.begin())) {
        return std::nullopt;
    }
    return games;
}

}  // namespace

void CutHistory(Records& records) {
    // The newest game is at the front, so the back is the oldest.
    while (records.history.size() > Records::kHistoryLength) {
        records.history.pop_back();
    }
}

void KeepWithinLimits(Records& records) {
    // Cut first, so that the screens are ranked only by games that stay in the history.
    CutHistory(records);
    if (records.scenes.size() <= Records::kMaxScenes) {
        return;
    }
    // Each screen's place: its newest game in the history, then how many games it has.
    std::map<std::string, std::size_t> newest;
    for (std::size_t i = 0; i < records.history.size(); ++i) {
        // emplace leaves an existing entry alone, so each screen keeps its first and smallest
        // index, which is its newest game.
        newest.emplace(records.history[i].scene, i);
    }
    std::vector<std::pair<std::string, SceneTally>> scenes(records.scenes.begin(),
                                                           records.scenes.end());
    // Pairs compare by the first part, then the second, and the smallest place comes first. With
    // 200 games in the history, a screen last played at index 3 gets 3 and goes before all screens
    // absent from it, which get 200. Among those, the negated count puts 40 games (-40) before 7
    // games (-7).
    const auto place = [&](const std::pair<std::string, SceneTally>& scene) {
        const auto it = newest.find(scene.first);
        return std::pair(it == newest.end() ? records.history.size() : it->second,
                         -static_cast<long long>(scene.second.played));
    };
    std::stable_sort(scenes.begin(), scenes.end(),
                     [&](const auto& a, const auto& b) { return place(a) < place(b); });
    scenes.resize(Records::kMaxScenes);
    records.scenes = std::map<std::string, SceneTally>(scenes.begin(), scenes.end());
}

Records MergeRecords(const Records& base, const Records& mine, const Records& stored) {
    // Empty records skip GamesAdded, which would take them for base with no games added whenever
    // base's history is empty; they are returned as they are, and stored is not mixed in.
    const std::optional<std::size_t> games =
        mine == Records{} ? std::nullopt : GamesAdded(base, mine);
    if (!games) {
        return mine;
    }
    Records merged = stored;
    for (const auto& [name, tally] : mine.scenes) {
        const auto before = base.scenes.find(name);
        const SceneTally old = before == base.scenes.end() ? SceneTally{} : before->second;
        if (tally == old) {
            continue;  // no game of this one there: what is kept stays as it is
        }
        // A screen that stored does not have yet starts here from a zero tally.
        SceneTally& into = merged.scenes[name];
        for (const auto field : kAddedFields) {
            // Only the growth is added: with 5 played in base, 7 in mine and 6 in stored, the
            // result is 8. Adding mine's full count would count base's games twice.
            into.*field = AddCount(into.*field, static_cast<long long>(tally.*field) - old.*field);
        }
        // A best of 14 over base's 10 replaces a stored 12 but not a stored 20. Without a new best
        // here, stored's value stays, even if it is lower than base's.
        if (tally.best > old.best) {
            into.best = std::max(into.best, tally.best);
        }
    }
    // The screens may have grown by more games than the history can hold, so the number is capped
    // before it is used as an iterator offset.
    const std::size_t added = std::min(*games, mine.history.size());
    merged.history.insert(merged.history.begin(), mine.history.begin(),
                          mine.history.begin() + static_cast<std::ptrdiff_t>(added));
    // The insertion can push the history past its length, and new screens can push the scenes past
    // kMaxScenes.
    KeepWithinLimits(merged);
    return merged;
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
        // A braced list of pairs that each begin with a string becomes a JSON object, not an
        // array.
        json entry{{"when", game.when}, {"scene", game.scene}};
        for (const auto& [key, field] : kGameCounts) {
            entry[key] = game.*field;
        }
        // Clamped to the range that RecordsFromText accepts, as one length outside it would make
        // the reader refuse the whole text.
        entry["seconds"] = Tenths(std::clamp(game.seconds, 0.0, kMaxSeconds));
        history.push_back(std::move(entry));
    }
    const json document{{"scenes", std::move(scenes)}, {"history", std::move(history)}};
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw.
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
    // A missing "scenes" or "history" is no error and leaves that part empty; one of the wrong
    // type is refused.
    if (scenes != document.end()) {
        if (!scenes->is_object()) {
            problem = "\"scenes\" is not an object";
            return std::nullopt;
        }
        // So many screens are none of ours, and written out in full they would outgrow
        // what the reader takes.
        if (scenes->size() > Records::kMaxScenes) {
            problem = "more than " + std::to_string(Records::kMaxScenes) + " screens";
            return std::nullopt;
        }
        for (const auto& [name, entry] : scenes->items()) {
            if (!entry.is_object() || name.size() > kMaxName) {
                // The name is cut so that an overlong one cannot swell the message.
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
                // The type is tested first, since get<double> throws on a value that is not a
                // number. When the key is missing, the game keeps its default of 0 seconds.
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
    // Too long a history is shortened rather than refused, unlike too many screens.
    CutHistory(records);
    return records;
}

}  // namespace mathquiz
