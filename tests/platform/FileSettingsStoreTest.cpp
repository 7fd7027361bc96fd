// The settings file: round trip, first start, the atomic write, damaged files set
// aside (whole, or with their good values kept), a location that cannot be written,
// things other than files in its place, links and permissions, the size the reader
// takes, and two games saving into one file.

#include "platform/FileSettingsStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/StoreFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using mathquiz::test::CountLines;
using mathquiz::test::ReadFile;
using mathquiz::test::WriteFile;

struct FileSettingsStoreTest : mathquiz::test::StoreFileTest {
    FileSettingsStoreTest() : StoreFileTest("settings.json") {}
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
        {"huge", "{\"language\": \"" + std::string(FileSettingsStore::kMaxFileSize, 'x') + "\"}"},
        {"a NUL after the object", std::string("{\"isMusicOn\": 1}") + '\0' + "{\"isSoundOn\": 0}"},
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

TEST_F(FileSettingsStoreTest, ABadValueIsDroppedAloneAndTheFileIsKeptAside) {
    struct Case {
        std::string contents;
        std::vector<std::string> dropped;
    };
    const Case cases[] = {
        {R"({"isMusicOn": true, "isSoundOn": 0, "language": "English"})", {"isMusicOn"}},
        {R"({"isMusicOn": 1.0, "isSoundOn": 0, "language": "English"})", {"isMusicOn"}},
        {R"({"isMusicOn": 0.5, "isSoundOn": 0, "language": "English"})", {"isMusicOn"}},
        {R"({"isMusicOn": 4294967296, "isSoundOn": 0, "language": "English"})", {"isMusicOn"}},
        {R"({"isSoundOn": 0, "language": "English", "x": null, "y": [1], "z": {"on": 1}})",
         {"x", "y", "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        WriteFile(file, c.contents);
        std::ostringstream lines;

        FileSettingsStore store(file.string(), lines);
        const std::map<std::string, SettingsStore::Value> kept = {{"isSoundOn", 0},
                                                                  {"language", "English"}};
        EXPECT_EQ(store.values(), kept);
        ASSERT_FALSE(store.backupPath().empty());
        EXPECT_EQ(ReadFile(store.backupPath()), c.contents);
        EXPECT_EQ(CountLines(lines.str()), 1);
        for (const std::string& key : c.dropped) {
            EXPECT_NE(lines.str().find("\"" + key + "\""), std::string::npos) << lines.str();
        }
        EXPECT_EQ(lines.str().find("\"language\""), std::string::npos) << lines.str();
        // The good values are in the file at once, for the next start.
        std::ostringstream next;
        EXPECT_EQ(FileSettingsStore(file.string(), next).values(), kept);
        EXPECT_EQ(next.str(), "");
    }
}

TEST_F(FileSettingsStoreTest, ANamedPipeOrAFolderInItsPlaceIsLeftAloneAndNothingWaits) {
    fs::create_directories(file.parent_path());
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Should the store wait for a writer, the test opens the pipe for writing after a
    // while, so that it ends and fails instead of hanging.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool hung = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!done.wait_for(lock, std::chrono::seconds(10), [&] { return finished; })) {
            hung = true;
            ::close(::open(file.c_str(), O_WRONLY | O_NONBLOCK));
        }
    });
    std::ostringstream pipeLog;
    {
        FileSettingsStore store(file.string(), pipeLog);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            finished = true;
        }
        done.notify_one();
        watchdog.join();
        EXPECT_FALSE(hung) << "opening the settings waited for a writer";
        store.SetInt("isMusicOn", 0);
        EXPECT_EQ(store.GetInt("isMusicOn"), 0);
        EXPECT_FALSE(store.persistent());
    }
    EXPECT_TRUE(fs::is_fifo(file));
    EXPECT_EQ(CountLines(pipeLog.str()), 1);
    EXPECT_NE(pipeLog.str().find("not a regular file"), std::string::npos) << pipeLog.str();

    fs::remove(file);
    fs::create_directory(file);
    std::ostringstream folderLog;
    FileSettingsStore store(file.string(), folderLog);
    store.SetInt("isMusicOn", 0);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_NE(folderLog.str().find("not a regular file"), std::string::npos) << folderLog.str();
}

// A dotfiles set-up: the settings file is a link to a file kept elsewhere.
TEST_F(FileSettingsStoreTest, ALinkStaysALinkAndTheFileKeepsItsPermissions) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // link (under dir), target
        std::string real;                                        // the file, under dir
        fs::perms mode;
    };
    const Case cases[] = {
        {"a plain file", {}, "mathquiz/settings.json", fs::perms(0640)},
        {"a relative link",
         {{"mathquiz/settings.json", "../dotfiles/settings.json"}},
         "dotfiles/settings.json",
         fs::perms(0644)},
        {"a link to a link",
         {{"mathquiz/settings.json", (dir / "links/settings.json").string()},
          {"links/settings.json", "../dotfiles/mathquiz.json"}},
         "dotfiles/mathquiz.json",
         fs::perms(0604)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* folder : {"mathquiz", "dotfiles", "links"}) {
            fs::remove_all(dir / folder);
            fs::create_directories(dir / folder);
        }
        const fs::path real = dir / c.real;
        WriteFile(real, R"({"isSoundOn": 1})");
        fs::permissions(real, c.mode);
        for (const auto& [link, target] : c.links) {
            fs::create_symlink(target, dir / link);
        }
        std::ostringstream lines;
        FileSettingsStore store(file.string(), lines);
        store.SetInt("isMusicOn", 0);
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(lines.str(), "");

        for (const auto& [link, target] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
            EXPECT_EQ(fs::read_symlink(dir / link), target);
        }
        EXPECT_EQ(nlohmann::json::parse(ReadFile(real)),
                  (nlohmann::json{{"isMusicOn", 0}, {"isSoundOn", 1}}));
        EXPECT_EQ(fs::status(real).permissions(), c.mode);
        // The new file was made beside the real one: nothing else is left in its folder.
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(real.parent_path())) {
            ++entries;
        }
        EXPECT_EQ(entries, 1);
    }
}

TEST_F(FileSettingsStoreTest, ADamagedFileBehindALinkIsKeptBesideItAndTheLinkStays) {
    fs::create_directories(dir / "dotfiles");
    fs::create_directories(file.parent_path());
    const fs::path real = dir / "dotfiles" / "settings.json";
    WriteFile(real, "not JSON");
    fs::create_symlink(real, file);
    std::ostringstream lines;
    FileSettingsStore store(file.string(), lines);
    EXPECT_EQ(fs::path(store.backupPath()).parent_path(), real.parent_path());
    EXPECT_EQ(ReadFile(store.backupPath()), "not JSON");
    store.SetInt("isMusicOn", 1);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(real)), (nlohmann::json{{"isMusicOn", 1}}));
}

// A value that would make the file larger than the reader takes is refused, so the
// game never writes a file that its next start would set aside.
TEST_F(FileSettingsStoreTest, TheFileNeverGrowsPastWhatTheReaderTakes) {
    FileSettingsStore store(file.string(), log);
    store.SetInt("isMusicOn", 0);
    const std::string tooLong(FileSettingsStore::kMaxFileSize, 'x');
    EXPECT_FALSE(store.Fits("twitterUrl", tooLong));
    store.SetString("twitterUrl", tooLong);
    EXPECT_FALSE(store.HasKey("twitterUrl"));
    EXPECT_EQ(CountLines(log.str()), 1);
    EXPECT_NE(log.str().find("\"twitterUrl\""), std::string::npos) << log.str();

    // The longest text that fits is kept, and read back whole.
    std::size_t low = 0;
    std::size_t high = FileSettingsStore::kMaxFileSize;
    while (low + 1 < high) {
        const std::size_t middle = (low + high) / 2;
        (store.Fits("twitterUrl", std::string(middle, 'x')) ? low : high) = middle;
    }
    const std::string longest(low, 'x');
    store.SetString("twitterUrl", longest);
    EXPECT_EQ(fs::file_size(file), FileSettingsStore::kMaxFileSize);
    std::ostringstream next;
    FileSettingsStore again(file.string(), next);
    EXPECT_EQ(again.GetString("twitterUrl"), longest);
    EXPECT_EQ(again.GetInt("isMusicOn"), 0);
    EXPECT_EQ(next.str(), "");
}

TEST_F(FileSettingsStoreTest, TwoGamesOnOneFileKeepEachOthersChanges) {
    FileSettingsStore first(file.string(), log);
    FileSettingsStore second(file.string(), log);
    first.SetInt("isMusicOn", 0);
    second.SetString("language", "English");
    first.SetInt("isSoundOn", 0);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file)),
              (nlohmann::json{{"isMusicOn", 0}, {"isSoundOn", 0}, {"language", "English"}}));
    // Each game reads what it wrote, the other's changes with it.
    EXPECT_EQ(first.GetString("language"), "English");
    EXPECT_EQ(log.str(), "");
}

// Two processes saving at the same moment take turns: neither loses the other's key.
TEST_F(FileSettingsStoreTest, TwoProcessesSavingAtOnceLoseNothing) {
    constexpr int kSaves = 80;
    const auto play = [this](const char* key) {
        std::ostringstream lines;
        FileSettingsStore store(file.string(), lines);
        for (int i = 1; i <= kSaves; ++i) {
            store.SetInt(key, i);
        }
        return lines.str().empty();
    };
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(play("child") ? 0 : 1);
    }
    EXPECT_TRUE(play("parent"));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file)),
              (nlohmann::json{{"child", kSaves}, {"parent", kSaves}}));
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

TEST(FileSettingsStorePath, FollowsXdgConfigHomeElseHomeElseTheAccountsHome) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string account;  // the password database's home folder
        std::string path;
    };
    const Case cases[] = {
        {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/ada"}},
         "/root",
         "/cfg/mathquiz/settings.json"},
        {{{"HOME", "/home/ada"}}, "/root", "/home/ada/.config/mathquiz/settings.json"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/ada"}},
         "",
         "/home/ada/.config/mathquiz/settings.json"},
        // A relative XDG_CONFIG_HOME is not to be used.
        {{{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/ada"}},
         "",
         "/home/ada/.config/mathquiz/settings.json"},
        // Without HOME the home folder comes from the password database, and without
        // either there is no path at all, never one relative to where the game started.
        {{}, "/root", "/root/.config/mathquiz/settings.json"},
        {{{"XDG_CONFIG_HOME", "cfg"}}, "/home/ada", "/home/ada/.config/mathquiz/settings.json"},
        {{}, "", ""},
        {{{"XDG_CONFIG_HOME", "cfg"}}, "", ""},
        {{{"XDG_CONFIG_HOME", "/cfg"}}, "", "/cfg/mathquiz/settings.json"},
    };
    for (const Case& c : cases) {
        const auto lookup = [&c](const char* name) {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? std::string() : it->second;
        };
        EXPECT_EQ(FileSettingsStore::DefaultPath(lookup, [&c] { return c.account; }), c.path);
    }
}

}  // namespace
}  // namespace platform
