// The settings file: round trip, first start, the atomic write, damaged files set
// aside, and a location that cannot be written.

#include "platform/FileSettingsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void WriteFile(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

struct FileSettingsStoreTest : ::testing::Test {
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mathquiz-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "mathquiz" / "settings.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    fs::path file;
    std::ostringstream log;
};

TEST_F(FileSettingsStoreTest, FirstStartThenEveryChangeIsInTheFileForTheNextRun) {
    {
        FileSettingsStore store(file.string(), log);
        EXPECT_FALSE(store.HasKey("isMusicOn"));
        store.SetInt("isMusicOn", 0);
        store.SetString("language", "Turkish");
        EXPECT_TRUE(store.persistent());
    }
    FileSettingsStore again(file.string(), log);
    EXPECT_TRUE(again.HasKey("isMusicOn"));
    EXPECT_EQ(again.GetInt("isMusicOn"), 0);
    EXPECT_EQ(again.GetString("language"), "Turkish");
    EXPECT_EQ(log.str(), "");
    // Nothing but the settings file is left in its folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file)),
              (nlohmann::json{{"isMusicOn", 0}, {"language", "Turkish"}}));
}

TEST_F(FileSettingsStoreTest, SavingReplacesTheFileInsteadOfWritingIntoIt) {
    // A second name for the old file keeps the old contents only if the new ones went
    // to a file of their own that was renamed into place.
    {
        FileSettingsStore store(file.string(), log);
        store.SetInt("isSoundOn", 1);
    }
    const fs::path oldName = dir / "old.json";
    fs::create_hard_link(file, oldName);
    FileSettingsStore store(file.string(), log);
    store.SetInt("isSoundOn", 0);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(oldName))["isSoundOn"], 1);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file))["isSoundOn"], 0);
}

TEST_F(FileSettingsStoreTest, DamagedFileIsKeptAsABackupAndTheGameStartsFromTheDefaults) {
    const std::map<std::string, std::string> damaged = {
        {"not JSON", "isMusicOn = 1"},
        {"cut short", "{\"isMusicOn\": 1, \"isSo"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"a true/false value", "{\"isMusicOn\": true}"},
        {"a fraction", "{\"isMusicOn\": 0.5}"},
        {"too big for an int", "{\"isMusicOn\": 4294967296}"},
        {"a nested object", "{\"isMusicOn\": {\"on\": 1}}"},
        {"null", "{\"language\": null}"},
        {"huge", "{\"language\": \"" + std::string(FileSettingsStore::kMaxFileSize, 'x') + "\"}"},
    };
    for (const auto& [what, contents] : damaged) {
        SCOPED_TRACE(what);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        WriteFile(file, contents);
        std::ostringstream lines;

        FileSettingsStore store(file.string(), lines);
        EXPECT_TRUE(store.values().empty());
        ASSERT_FALSE(store.backupPath().empty());
        EXPECT_EQ(ReadFile(store.backupPath()), contents);
        EXPECT_EQ(fs::path(store.backupPath()).parent_path(), file.parent_path());
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(CountLines(lines.str()), 1);
        EXPECT_NE(lines.str().find(store.backupPath()), std::string::npos);

        // The game goes on and its settings are saved again.
        store.SetInt("isMusicOn", 1);
        EXPECT_EQ(FileSettingsStore(file.string(), lines).GetInt("isMusicOn"), 1);
        EXPECT_EQ(CountLines(lines.str()), 1);
    }
}

TEST_F(FileSettingsStoreTest, UnwritableLocationKeepsTheSettingsInMemoryAndSaysSoOnce) {
    // The folder's place is taken by a plain file, which stops writes even for root.
    WriteFile(dir / "mathquiz", "not a folder");
    FileSettingsStore store(file.string(), log);
    EXPECT_EQ(log.str(), "");
    store.SetInt("isMusicOn", 0);
    store.SetInt("isSoundOn", 0);
    store.SetString("language", "English");
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.GetInt("isMusicOn"), 0);
    EXPECT_EQ(store.GetInt("isSoundOn"), 0);
    EXPECT_EQ(store.GetString("language"), "English");
    EXPECT_EQ(CountLines(log.str()), 1);
    EXPECT_NE(log.str().find(file.string()), std::string::npos);
    EXPECT_EQ(ReadFile(dir / "mathquiz"), "not a folder");
}

TEST(FileSettingsStorePath, FollowsXdgConfigHomeElseHome) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string path;
    };
    const Case cases[] = {
        {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/ada"}}, "/cfg/mathquiz/settings.json"},
        {{{"HOME", "/home/ada"}}, "/home/ada/.config/mathquiz/settings.json"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/ada"}},
         "/home/ada/.config/mathquiz/settings.json"},
        // A relative XDG_CONFIG_HOME is not to be used.
        {{{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/ada"}},
         "/home/ada/.config/mathquiz/settings.json"},
    };
    for (const Case& c : cases) {
        const auto lookup = [&c](const char* name) {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? std::string() : it->second;
        };
        EXPECT_EQ(FileSettingsStore::DefaultPath(lookup), c.path);
    }
}

}  // namespace
}  // namespace platform
