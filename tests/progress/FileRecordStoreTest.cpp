// The records file: kept for the next run in full, written atomically, its history cut
// to its length, damaged files set aside, and a place that cannot be written.

#include "progress/FileRecordStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "support/StoreFiles.h"

namespace mathquiz {
namespace {

namespace fs = std::filesystem;

using mathquiz::test::CountLines;
using mathquiz::test::ReadFile;
using mathquiz::test::WriteFile;

Records Sample() {
    Records records;
    records.scenes["EasyAddition"] = {3, 12, 25, 9, 0, 0, 0};
    records.scenes["HardMathDuel"] = {4, 15, 40, 11, 2, 1, 1};
    // The newer game goes in first: the front of the history is its newest end.
    records.history.push_back({"2026-12-24 17:05", "HardMathDuel", 20, 5, 0, 60.3, 15, 9});
    records.history.push_back({"2026-12-24 16:59", "EasyAddition", 12, 3, 2, 48.5, 0, 0});
    return records;
}

// Screens in numbers no game of ours has: written out with all their counts they would
// outgrow the file the reader takes.
std::string TooManyScreens() {
    // The screens are named "0" to "64" and have empty tallies. The text stays short and well
    // formed, so it is the number of screens that gets it refused.
    std::string text = "{\"scenes\": {";
    for (int i = 0; i < 65; ++i) {
        text += (i > 0 ? ", \"" : "\"") + std::to_string(i) + "\": {}";
    }
    return text + "}}";
}

struct FileRecordStoreTest : mathquiz::test::StoreFileTest {
    FileRecordStoreTest() : StoreFileTest("records.json") {}
};

TEST_F(FileRecordStoreTest, EveryTallyAndGameIsThereForTheNextRun) {
    {
        FileRecordStore store(file.string(), log);
        // A missing file is an ordinary first start: empty records, and no line in the log, as
        // checked further down.
        EXPECT_EQ(store.Get(), Records{});
        store.Put(Sample());
        EXPECT_TRUE(store.persistent());
    }
    // A new store on the same path can know only what the file holds.
    EXPECT_EQ(FileRecordStore(file.string(), log).Get(), Sample());
    EXPECT_EQ(log.str(), "");
    // The new file took the old one's place: nothing else is left in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(FileRecordStoreTest, SavingReplacesTheFileInsteadOfWritingIntoIt) {
    FileRecordStore store(file.string(), log);
    store.Put(Sample());
    const fs::path oldName = dir / "old.json";
    // A second name for the same file on disk. If a save wrote into that file, the old name would
    // show the new contents. If the save puts a new file in its place, the old name still leads to
    // the old records. The first Put must come before this, or there would be no file to link.
    fs::create_hard_link(file, oldName);
    store.Put(Records{});
    std::string problem;
    EXPECT_EQ(RecordsFromText(ReadFile(oldName), problem), Sample());
    EXPECT_EQ(RecordsFromText(ReadFile(file), problem), Records{});
}

// One game played to its end on a screen, kept as the game keeps it.
void Play(RecordStore& store, const std::string& scene, int right, const std::string& when) {
    // Starts from what this store last held, which may be older than the file. Bringing the two
    // together is left to Put, and that is what the tests with two stores rely on.
    Records records = store.Get();
    SceneTally& tally = records.scenes[scene];
    ++tally.played;
    tally.best = std::max(tally.best, right);
    tally.right += right;
    tally.wrong += 3;
    // Added at the front, to keep the history newest first.
    records.history.push_front({when, scene, right, 3, 0, 30.0, 0, 0});
    store.Put(std::move(records));
}

TEST_F(FileRecordStoreTest, TwoGamesOpenAtOnceKeepEveryGameEitherPlayed) {
    FileRecordStore first(file.string(), log);
    // Both stores open before a game is played, so the second knows nothing of the first one's ten
    // games when it saves its own.
    FileRecordStore second(file.string(), log);
    for (int i = 0; i < 10; ++i) {
        Play(first, "EasyAddition", i, "first " + std::to_string(i));
    }
    Play(second, "EasyAddition", 4, "second");
    Play(second, "HardMathDuel", 2, "second duel");

    const Records kept = FileRecordStore(file.string(), log).Get();
    // The first store's games have 0 to 9 right, 45 in all, and the second adds 4: 49 right in 11
    // games. The wrong ones are 11 times 3, so 33, and the best stays 9. Writing the second
    // store's records as they stood would have left one game.
    EXPECT_EQ(kept.scenes.at("EasyAddition"), (SceneTally{11, 9, 49, 33, 0, 0, 0}));
    EXPECT_EQ(kept.scenes.at("HardMathDuel").played, 1);
    ASSERT_EQ(kept.history.size(), 12u);
    EXPECT_EQ(kept.history[0].when, "second duel");
    EXPECT_EQ(kept.history[1].when, "second");
    EXPECT_EQ(kept.history[2].when, "first 9");
    // Each holds what it last kept; the first learns of the other's games at its next.
    EXPECT_EQ(second.Get(), kept);
    // Saving brings the first store up to date: 11 games and this one make 12 for the screen, and
    // the history has 13 with the duel.
    Play(first, "EasyAddition", 12, "first again");
    EXPECT_EQ(first.Get().scenes.at("EasyAddition").played, 12);
    EXPECT_EQ(first.Get().scenes.at("EasyAddition").best, 12);
    EXPECT_EQ(first.Get().history.size(), 13u);
    EXPECT_EQ(FileRecordStore(file.string(), log).Get(), first.Get());
    EXPECT_EQ(log.str(), "");
}

TEST_F(FileRecordStoreTest, RecordsClearedInOneGameStayClearedUnderTheOthersNextGame) {
    FileRecordStore first(file.string(), log);
    FileRecordStore second(file.string(), log);
    Play(first, "EasyAddition", 9, "first");
    Play(second, "EasyAddition", 5, "second");
    // Empty records are an order to clear and are not merged with the file. The second store's
    // game goes too, although the first store has not seen it.
    first.Put({});
    EXPECT_EQ(FileRecordStore(file.string(), log).Get(), Records{});
    // The second store still remembers its EasyAddition game. Only what is new since its last save
    // may reach the file, or the cleared tally would come back.
    Play(second, "EasyMixed", 2, "after");
    const Records kept = FileRecordStore(file.string(), log).Get();
    EXPECT_EQ(kept.scenes.count("EasyAddition"), 0u);
    ASSERT_EQ(kept.history.size(), 1u);
    EXPECT_EQ(kept.history[0].when, "after");
}

TEST_F(FileRecordStoreTest, AFileDamagedWhileTheGamePlaysIsKeptAsideAtTheNextSave) {
    FileRecordStore store(file.string(), log);
    Play(store, "EasyAddition", 4, "first");
    // Damages the file behind the back of the open store, which reads it again only at its next
    // save.
    WriteFile(file, "{\"scenes\": [");
    Play(store, "EasyAddition", 5, "second");
    EXPECT_EQ(CountLines(log.str()), 1);
    EXPECT_NE(log.str().find("kept the records of this game"), std::string::npos) << log.str();
    EXPECT_EQ(FileRecordStore(file.string(), log).Get(), store.Get());
    // The damaged file can add nothing, so the store goes on from its own memory: the first game
    // is still counted beside the second.
    EXPECT_EQ(store.Get().scenes.at("EasyAddition").played, 2);
}

TEST_F(FileRecordStoreTest, AGameOnTopOfAllTheScreensTheReaderTakesIsReadBack) {
    // Screens the game does not know, as many as the reader takes, each with games.
    Records full;
    for (std::size_t i = 0; i < Records::kMaxScenes; ++i) {
        // Screen i gets i + 1 games, so Other0 has the fewest. The history holds a game of Other0,
        // which makes it the test of whether the history protects a screen.
        full.scenes["Other" + std::to_string(i)] = {static_cast<int>(i) + 1, 1, 1, 0, 0, 0, 0};
    }
    full.history.push_back({"before", "Other0", 1, 0, 0, 1.0, 0, 0});
    fs::create_directories(file.parent_path());
    WriteFile(file, RecordsToText(full));
    {
        FileRecordStore store(file.string(), log);
        ASSERT_EQ(store.Get(), full);
        // One screen more than the reader takes. Written out as it is, the file would be refused
        // at the next start and all records set aside.
        Play(store, "EasyAddition", 3, "now");
        EXPECT_EQ(store.Get().scenes.size(), Records::kMaxScenes);
    }
    const Records again = FileRecordStore(file.string(), log).Get();
    EXPECT_EQ(log.str(), "");
    ASSERT_EQ(again.scenes.size(), Records::kMaxScenes);
    // The screen just played and the one of the history stay; of the others the one
    // with the fewest games made room.
    EXPECT_EQ(again.scenes.at("EasyAddition").played, 1);
    EXPECT_EQ(again.scenes.count("Other0"), 1u);
    // Other1, with 2 games, had the fewest among the screens without a game in the history.
    EXPECT_EQ(again.scenes.count("Other1"), 0u);
}

TEST_F(FileRecordStoreTest, HistoryKeepsTheNewestTwoHundredGames) {
    Records records;
    for (int i = 0; i < 205; ++i) {
        // Added at the back, so "game 0" counts as the newest and "game 204" as the oldest.
        // Cutting to 200 drops games 200 to 204.
        records.history.push_back({"game " + std::to_string(i), "EasyMixed", i, 0, 0, 1.0, 0, 0});
    }
    FileRecordStore store(file.string(), log);
    store.Put(records);
    const Records again = FileRecordStore(file.string(), log).Get();
    ASSERT_EQ(again.history.size(), Records::kHistoryLength);
    EXPECT_EQ(again.history.front().when, "game 0");
    EXPECT_EQ(again.history.back().when, "game 199");

    // A longer history written by hand is cut on reading as well.
    std::string problem;
    const auto read = RecordsFromText(RecordsToText(records), problem);
    ASSERT_TRUE(read.has_value()) << problem;
    EXPECT_EQ(read->history.size(), Records::kHistoryLength);
}

TEST_F(FileRecordStoreTest, DamagedFileIsKeptAsABackupAndTheGameGoesOnWithEmptyRecords) {
    // Each text has to be refused as a whole. 4294967296 is 2 to the power of 32 and would become
    // 0 in a 32-bit count. The "huge" text passes the size limit by its wrapping alone. The NUL is
    // added as a character, so the string keeps what follows it, and a reader that stopped there
    // would take the file as good.
    const std::map<std::string, std::string> damaged = {
        {"not JSON", "played = 3"},
        {"cut short", "{\"scenes\": {\"EasyAddition\": {\"pla"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"scenes a list", "{\"scenes\": []}"},
        {"a negative count", "{\"scenes\": {\"EasyAddition\": {\"best\": -4}}}"},
        {"a fractional count", "{\"scenes\": {\"EasyAddition\": {\"played\": 1.5}}}"},
        {"a count too big", "{\"scenes\": {\"EasyAddition\": {\"right\": 4294967296}}}"},
        {"a text for a count", "{\"scenes\": {\"EasyAddition\": {\"wrong\": \"9\"}}}"},
        {"history an object", "{\"history\": {}}"},
        {"a game without its scene", "{\"history\": [{\"when\": \"today\", \"right\": 1}]}"},
        {"a negative length",
         "{\"history\": [{\"when\": \"a\", \"scene\": \"b\", \"seconds\": -1}]}"},
        {"huge", "{\"history\": \"" + std::string(FileRecordStore::kMaxFileSize, 'x') + "\"}"},
        {"a length beyond any game",
         "{\"history\": [{\"when\": \"a\", \"scene\": \"b\", \"seconds\": 1e300}]}"},
        {"more screens than the game has", TooManyScreens()},
        {"a NUL after the records", RecordsToText(Sample()) + '\0' + "junk"},
    };
    for (const auto& [what, contents] : damaged) {
        SCOPED_TRACE(what);
        // Removes the folder with the backup and the records of the case before, so each case
        // starts with nothing but its own damaged file.
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        WriteFile(file, contents);
        // A log for each case, so that the count of one line below belongs to this case alone.
        std::ostringstream lines;

        FileRecordStore store(file.string(), lines);
        EXPECT_EQ(store.Get(), Records{});
        // Stops the test if there is no backup, since its path is read next.
        ASSERT_FALSE(store.backupPath().empty());
        EXPECT_EQ(ReadFile(store.backupPath()), contents);
        // The damaged file was moved and not copied, which leaves its name free for the next save.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(CountLines(lines.str()), 1);
        EXPECT_NE(lines.str().find(store.backupPath()), std::string::npos);

        // The next game is kept again.
        store.Put(Sample());
        EXPECT_EQ(FileRecordStore(file.string(), lines).Get(), Sample());
        // Still the one line from the start: neither saving again nor reading the new file adds a
        // message.
        EXPECT_EQ(CountLines(lines.str()), 1);
    }
}

TEST_F(FileRecordStoreTest, UnwritablePlaceKeepsTheRecordsInMemoryAndSaysSoOnce) {
    // The folder's place is taken by a plain file, which stops writes even for root.
    WriteFile(dir / "mathquiz", "not a folder");
    FileRecordStore store(file.string(), log);
    // Opening does not complain. The trouble shows only when there is something to save.
    EXPECT_EQ(log.str(), "");
    store.Put(Sample());
    // The second save fails like the first but must stay silent, or the log would grow by a line
    // with each game.
    store.Put(Sample());
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.Get(), Sample());
    EXPECT_EQ(CountLines(log.str()), 1);
    EXPECT_NE(log.str().find(file.string()), std::string::npos);
    // The file in the way belongs to someone else and is left as it was, neither replaced nor
    // removed.
    EXPECT_EQ(ReadFile(dir / "mathquiz"), "not a folder");
}

TEST(FileRecordStorePath, LiesBesideTheSettingsFile) {
    EXPECT_EQ(FileRecordStore::BesideSettings("/home/ada/.config/mathquiz/settings.json"),
              "/home/ada/.config/mathquiz/records.json");
    // Only the folder is taken from the settings path. The file is called records.json whatever
    // the settings file is named, and a path without a folder gives one without a folder.
    EXPECT_EQ(FileRecordStore::BesideSettings("/tmp/run/mine.json"), "/tmp/run/records.json");
    EXPECT_EQ(FileRecordStore::BesideSettings("settings.json"), "records.json");
}

}  // namespace
}  // namespace mathquiz
