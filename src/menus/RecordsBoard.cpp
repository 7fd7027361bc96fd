/*
 * Fills the records screen's labels from the stored records and clears those records on a
 * confirmed request. Scene names tie the two together: SceneOf builds the key under which a cell's
 * tally is looked up, and ScreenName goes the other way, from a stored name to words in the
 * current language. Refresh writes each wired label, blank ones too, so no old text stays behind.
 * Update calls it on a change of language alone, so ClearRecords has to call it itself.
 */
#include "menus/RecordsBoard.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "menus/Languages.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "practice/PracticeBook.h"
#include "progress/RecordStore.h"
#include "quiz/SceneGroups.h"

namespace mathquiz {
namespace {

// "2026-12-24 17:05" as "24.12 17:05"; anything else as it stands, cut short.
std::string ShortDate(const std::string& when) {
    // The length is tested first, so the indexed characters exist whenever they are read.
    const bool standard = when.size() == 16 && when[4] == '-' && when[7] == '-' && when[10] == ' ';
    if (!standard) {
        return when.substr(0, 16);
    }
    return when.substr(8, 2) + "." + when.substr(5, 2) + " " + when.substr(11, 5);
}

}  // namespace

std::string RecordsBoard::SceneOf(std::size_t way, std::size_t difficulty) {
    return std::string(kDifficulties[difficulty].scene) + kWayNames[way].scene;
}

std::string RecordsBoard::ScreenName(const std::string& scene) const {
    const platform::SettingsStore& settings = engine().Settings();
    // Practice names are tried first, as the table searched below does not hold them.
    if (const std::optional<PracticeSet> set = PracticeSetOfRecordName(scene)) {
        const bool turkish = platform::CurrentLanguage(settings) == kTurkish;
        return (turkish ? "Alıştırma " : "Practice ") + PracticeSetName(*set, turkish);
    }
    // A name is matched by building all 21 from 7 ways and 3 difficulties: EasyAddition is found
    // at way 0 and d 0, and becomes Easy Addition or Kolay Toplama.
    for (std::size_t way = 0; way < kWays; ++way) {
        for (std::size_t d = 0; d < kDifficulties.size(); ++d) {
            if (SceneOf(way, d) == scene) {
                const auto name = TextFor(
                    settings, std::string(kDifficulties[d].turkish) + " " + kWayNames[way].turkish,
                    std::string(kDifficulties[d].english) + " " + kWayNames[way].english);
                return name.value_or(scene);
            }
        }
    }
    // A name that matches nothing is shown as stored, cut to at most 32 bytes.
    return scene.substr(0, 32);
}

void RecordsBoard::Update(float /*dt*/) {
    if (platform::CurrentLanguage(engine().Settings()) != written_) {
        Refresh();
    }
}

void RecordsBoard::Refresh() {
    const platform::SettingsStore& settings = engine().Settings();
    written_ = platform::CurrentLanguage(settings);
    const Records& records = RecordsOf(engine()).Get();
    for (std::size_t way = 0; way < kWays; ++way) {
        for (std::size_t d = 0; d < kDifficulties.size(); ++d) {
            platform::Label* cell = cells[way][d];
            if (cell == nullptr) {
                continue;
            }
            const auto it = records.scenes.find(SceneOf(way, d));
            // A dash for a screen never played to its end; else "best (games)".
            cell->SetText(it == records.scenes.end() || it->second.played == 0
                              ? std::string("–")
                              : std::to_string(it->second.best) + " (" +
                                    std::to_string(it->second.played) + ")");
        }
    }
    for (std::size_t i = 0; i < recent.size(); ++i) {
        if (recent[i] == nullptr) {
            continue;
        }
        // line stays empty for a slot with no game, which blanks its label; the first slot alone
        // says that there are no games.
        std::optional<std::string> line;
        if (i < records.history.size()) {
            // The history is read in its stored order, so newest first on the screen depends on
            // the records being kept that way.
            const PlayedGame& game = records.history[i];
            const std::string head = ShortDate(game.when) + " · " + ScreenName(game.scene) + " · ";
            if (IsDuelScene(game.scene)) {
                // Whose score is whose, as the duel's halves call the players.
                const std::string first = std::to_string(game.score1);
                const std::string second = std::to_string(game.score2);
                line = TextFor(settings, head + "1. Oyuncu: " + first + ", 2. Oyuncu: " + second,
                               head + "Player 1: " + first + ", Player 2: " + second);
            } else {
                const std::string right = std::to_string(game.right);
                const std::string wrong = std::to_string(game.wrong);
                line = TextFor(settings, head + right + " doğru, " + wrong + " yanlış",
                               head + right + " right, " + wrong + " wrong");
            }
        } else if (i == 0) {
            line = TextFor(settings, "Henüz oyun yok", "No games yet");
        }
        recent[i]->SetText(line.value_or(""));
    }
    // The practice sets, most played first.
    std::vector<std::pair<PracticeSet, SceneTally>> sets;
    // Table scenes and practice sets share one collection of tallies; those whose name reads as a
    // practice set are picked out here.
    for (const auto& [scene, tally] : records.scenes) {
        if (const std::optional<PracticeSet> set = PracticeSetOfRecordName(scene)) {
            sets.emplace_back(*set, tally);
        }
    }
    // A stable sort keeps sets with equal counts in the order they were gathered, so that order
    // settles a tie.
    std::stable_sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) {
        return a.second.played > b.second.played;
    });
    const bool turkish = platform::CurrentLanguage(settings) == kTurkish;
    for (std::size_t i = 0; i < practice.size(); ++i) {
        if (practice[i] == nullptr) {
            continue;
        }
        std::optional<std::string> line;
        if (i < sets.size()) {
            line = PracticeSetName(sets[i].first, turkish) + ": " +
                   std::to_string(sets[i].second.best) + " (" +
                   std::to_string(sets[i].second.played) + ")";
        } else if (i == 0) {
            line = TextFor(settings, "Henüz alıştırma yok", "No practice yet");
        }
        practice[i]->SetText(line.value_or(""));
    }
}

void RecordsBoard::AskToClear() {
    if (confirmPanel != nullptr) {
        confirmPanel->SetActive(true);
    }
}

void RecordsBoard::ClearRecords() {
    // The empty records must be put before Refresh, which reads them back; KeepRecords is called
    // here for hiding the panel.
    RecordsOf(engine()).Put({});
    KeepRecords();
    Refresh();
}

void RecordsBoard::KeepRecords() {
    if (confirmPanel != nullptr) {
        confirmPanel->SetActive(false);
    }
}

}  // namespace mathquiz
