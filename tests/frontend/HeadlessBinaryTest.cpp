// The real program, run as a child process with pipes: its command line, and a short
// game played through its standard input and output.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "scenes/SceneList.h"

extern char** environ;

namespace {

using nlohmann::json;

// mathquiz with its three standard streams on pipes.
class Child {
  public:
    // path, when given, replaces PATH in the child's environment.
    explicit Child(const std::vector<std::string>& arguments, const std::string& path = {}) {
        std::signal(SIGPIPE, SIG_IGN);  // a child that ended early fails a write, not the test
        int in[2];
        int out[2];
        int err[2];
        if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            posix_spawn_file_actions_addclose(&actions, fd);
        }
        std::vector<std::string> args{MATHQUIZ_BINARY};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            if (path.empty() || std::string(*variable).rfind("PATH=", 0) != 0) {
                variables.emplace_back(*variable);
            }
        }
        if (!path.empty()) {
            variables.push_back("PATH=" + path);
        }
        std::vector<char*> envp;
        for (auto& v : variables) {
            envp.push_back(v.data());
        }
        envp.push_back(nullptr);
        const int spawned =
            posix_spawn(&pid_, MATHQUIZ_BINARY, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        close(err[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
        errors_ = err[0];
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << MATHQUIZ_BINARY;
            pid_ = -1;
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        CloseInput();
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (int fd : {fromChild_, errors_}) {
            if (fd >= 0) {
                close(fd);
            }
        }
    }

    void Write(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(write(toChild_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // The next line of standard output, or nullopt at its end or after 20 s of silence.
    std::optional<std::string> ReadLine() {
        for (;;) {
            const auto newline = buffer_.find('\n');
            if (newline != std::string::npos) {
                std::string line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                return line;
            }
            pollfd ready{fromChild_, POLLIN, 0};
            if (poll(&ready, 1, 20'000) <= 0) {
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t n = read(fromChild_, chunk, sizeof chunk);
            if (n <= 0) {
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    json Send(const std::string& command) {
        Write(command);
        const auto line = ReadLine();
        if (!line) {
            ADD_FAILURE() << "no answer to " << command;
            return nullptr;
        }
        return json::parse(*line);
    }

    void CloseInput() {
        if (toChild_ >= 0) {
            close(toChild_);
            toChild_ = -1;
        }
    }

    // Waits up to 20 s for the end of the process: its exit status, or -1 when it is
    // still running (the destructor then kills it).
    int Wait() {
        for (int tries = 0; pid_ > 0 && status_ < 0 && tries < 2000; ++tries) {
            int raw = 0;
            const pid_t done = waitpid(pid_, &raw, WNOHANG);
            if (done == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 1000;
            } else if (done < 0 && errno != EINTR) {
                break;
            } else {
                usleep(10'000);
            }
        }
        return status_;
    }

    std::string ReadErrors() {
        std::string text;
        char chunk[4096];
        ssize_t n = 0;
        while ((n = read(errors_, chunk, sizeof chunk)) > 0) {
            text.append(chunk, static_cast<std::size_t>(n));
        }
        return text;
    }

  private:
    pid_t pid_ = -1;
    int status_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int errors_ = -1;
    std::string buffer_;
};

TEST(HeadlessBinaryTest, UnknownOptionIsAUsageError) {
    // An unknown screen is refused before any window opens.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--bogus"},
          {"--headless", "--seed", "x"},
          {"--headless", "--seed", "-1"},
          {"--headless", "--seed", "18446744073709551616"},
          {"--headless", "--seed", ""},
          {"--headless", "--seed", "12 "},
          {"--headless", "--seed", "+12"},
          {"--scene", "easyaddition"},
          {"--scene", std::to_string(mathquiz::scenes::kSceneCount)},
          {"--headless", "--scene", "EasyAddition"}}) {
        SCOPED_TRACE(arguments.back());
        Child child(arguments);
        child.CloseInput();
        EXPECT_EQ(child.Wait(), 2);
        EXPECT_NE(child.ReadErrors(), "");
        EXPECT_EQ(child.ReadLine(), std::nullopt);
    }
}

// A practice set from a file: a refused one names its field and starts nothing, with
// status 2; a good one is played from the start.
TEST(HeadlessBinaryTest, APracticeFileStartsItsSetOrIsRefusedByField) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mathquiz-practice-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&folder](const std::string& name, const std::string& text) {
        const std::string path = (folder / name).string();
        std::FILE* file = std::fopen(path.c_str(), "w");
        std::fputs(text.c_str(), file);
        std::fclose(file);
        return path;
    };
    const std::string bad = write("bad.json", R"({"operations":["x"],"tables":[14]})");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--practice", bad},
          {"--practice", bad},
          {"--headless", "--practice", (folder / "none.json").string()}}) {
        SCOPED_TRACE(arguments.back());
        Child child(arguments);
        child.CloseInput();
        EXPECT_EQ(child.Wait(), 2);
        EXPECT_EQ(child.ReadLine(), std::nullopt);
        if (arguments.back() == bad) {
            EXPECT_NE(child.ReadErrors().find("\"tables\""), std::string::npos);
        }
    }
    const std::string good = write("good.json", R"({"operations":["+"],"largest":10})");
    Child child({"--headless", "--seed", "1", "--practice", good});
    const nlohmann::json state = child.Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["scene"], "Practice");
    EXPECT_EQ(state["practice"]["asked"], 0);
    child.CloseInput();
    EXPECT_EQ(child.Wait(), 0);
    std::filesystem::remove_all(folder);
}

TEST(HeadlessBinaryTest, SeedsFromZeroToTheLargest64BitNumberAreTaken) {
    for (const char* seed : {"0", "18446744073709551615"}) {
        SCOPED_TRACE(seed);
        Child child({"--headless", "--seed", seed});
        EXPECT_EQ(child.Send(R"({"cmd":"load","scene":"EasyMixed"})")["ok"], true);
        child.CloseInput();
        EXPECT_EQ(child.Wait(), 0);
        EXPECT_EQ(child.ReadErrors(), "");
    }
}

// The manual page is made from these two answers, so they name the program, not the
// path it ran from, and they end the program before any window or driver starts.
TEST(HeadlessBinaryTest, VersionAndHelpAnswerAndEnd) {
    Child version({"--version"});
    EXPECT_EQ(version.ReadLine(), "mathquiz " MATHQUIZ_VERSION);
    EXPECT_EQ(version.ReadLine(), std::nullopt);
    EXPECT_EQ(version.Wait(), 0);

    Child help({"--help"});
    std::string text;
    while (const auto line = help.ReadLine()) {
        text += *line + "\n";
    }
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_NE(text.find("\nUsage: mathquiz [OPTIONS]\n"), std::string::npos) << text;
    for (const char* option : {"--version", "--headless", "--seed", "--settings", "--scene"}) {
        EXPECT_NE(text.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    }
    EXPECT_EQ(help.ReadErrors(), "");
}

TEST(HeadlessBinaryTest, EndOfInputAndQuitEndWithStatusZero) {
    Child atEnd({"--headless"});
    EXPECT_EQ(atEnd.Send(R"({"cmd":"get","key":"nothing"})"),
              (json{{"ok", true}, {"value", nullptr}}));
    atEnd.CloseInput();
    EXPECT_EQ(atEnd.Wait(), 0);

    Child quitting({"--headless"});
    EXPECT_EQ(quitting.Send(R"({"cmd":"quit"})"), (json{{"ok", true}}));
    EXPECT_EQ(quitting.Wait(), 0);
}

TEST(HeadlessBinaryTest, TheGamesOwnQuitEndsTheRunAfterItsAnswer) {
    Child child({"--headless"});
    ASSERT_EQ(child.Send(R"({"cmd":"advance","seconds":1})")["ok"], true);
    EXPECT_EQ(child.Send(R"({"cmd":"press","object":"Exit Button"})"),
              (json{{"ok", true}, {"hit", "Exit Button"}, {"pressed", true}}));
    // Standard input stays open: the game's quit alone ends the run.
    EXPECT_EQ(child.ReadLine(), std::nullopt);
    EXPECT_EQ(child.Wait(), 0);
}

// A social link only reports the address: a browser starter on the PATH is never run.
TEST(HeadlessBinaryTest, LinksAreReportedNeverOpened) {
    const std::string folder =
        ::testing::TempDir() + "mathquiz-headless-browser-" + std::to_string(getpid());
    const std::string marker = folder + "/opened";
    mkdir(folder.c_str(), 0700);
    std::remove(marker.c_str());
    for (const char* starter : {"xdg-open", "sensible-browser", "x-www-browser", "open"}) {
        const std::string script = folder + "/" + starter;
        if (FILE* file = std::fopen(script.c_str(), "w")) {
            std::fprintf(file, "#!/bin/sh\necho \"$@\" >> '%s'\n", marker.c_str());
            std::fclose(file);
            chmod(script.c_str(), 0700);
        }
    }
    Child child({"--headless"}, folder);
    ASSERT_EQ(child.Send(R"({"cmd":"advance","seconds":1})")["ok"], true);
    ASSERT_EQ(child.Send(R"({"cmd":"press","object":"Settings Button"})")["pressed"], true);
    ASSERT_EQ(child.Send(R"({"cmd":"advance","seconds":2})")["ok"], true);
    child.Send(R"({"cmd":"state"})");  // drops the events so far
    EXPECT_EQ(child.Send(R"({"cmd":"press","object":"Instagram Button"})")["pressed"], true);
    // Past the grown-up's gate: its button held down three seconds.
    const json held = child.Send(R"({"cmd":"hold","object":"Gate Hold Button","seconds":3.1})");
    EXPECT_EQ(held["hit"], "Gate Hold Button") << held.dump();
    ASSERT_EQ(child.Send(R"({"cmd":"advance","seconds":2})")["ok"], true);
    const json events = child.Send(R"({"cmd":"state"})")["events"];
    int opened = 0;
    for (const json& event : events) {
        if (event["event"] == "open-url") {
            ++opened;
            EXPECT_EQ(event["url"].get<std::string>().rfind("https://", 0), 0u) << event.dump();
        }
    }
    EXPECT_EQ(opened, 1) << events.dump();
    child.CloseInput();
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_NE(access(marker.c_str(), F_OK), 0) << "a browser starter ran";
}

TEST(HeadlessBinaryTest, SettingsFileKeepsValuesForTheNextRun) {
    const std::string path =
        ::testing::TempDir() + "mathquiz-headless-settings-" + std::to_string(getpid()) + ".json";
    std::remove(path.c_str());
    {
        Child first({"--headless", "--settings", path});
        EXPECT_EQ(first.Send(R"({"cmd":"get","key":"isMusicOn"})")["ok"], true);
        EXPECT_EQ(first.Send(R"({"cmd":"set","key":"isMusicOn","int":0})"), (json{{"ok", true}}));
        EXPECT_EQ(first.Send(R"({"cmd":"set","key":"language","string":"English"})"),
                  (json{{"ok", true}}));
        first.CloseInput();
        EXPECT_EQ(first.Wait(), 0);
    }
    Child second({"--headless", "--settings", path});
    EXPECT_EQ(second.Send(R"({"cmd":"get","key":"isMusicOn"})")["value"], 0);
    EXPECT_EQ(second.Send(R"({"cmd":"get","key":"language"})")["value"], "English");
    second.CloseInput();
    EXPECT_EQ(second.Wait(), 0);
    std::remove(path.c_str());
}

// Presses an answer button of the single player whose label is (or is not) the result.
void Answer(Child& child, bool right) {
    const json game = child.Send(R"({"cmd":"state"})")["game"];
    const std::string result = std::to_string(game["result"].get<int>());
    for (int slot = 0; slot < 4; ++slot) {
        if ((game["Guesses"][slot] == result) == right) {
            const std::string button = "Guess " + std::to_string(slot + 1);
            EXPECT_EQ(child.Send(R"({"cmd":"press","object":")" + button + R"("})")["pressed"],
                      true);
            child.Send(R"({"cmd":"advance","seconds":1.05})");
            return;
        }
    }
    ADD_FAILURE() << "no such answer on screen: " << game.dump();
}

// The records of a run with --settings live in records.json beside the settings file:
// the best of one run is there in the next, and the history keeps the newest 200 games.
TEST(HeadlessBinaryTest, RecordsFileBesideTheSettingsKeepsTheBestForTheNextRun) {
    const std::string folder =
        ::testing::TempDir() + "mathquiz-records-" + std::to_string(getpid());
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string settings = folder + "/settings.json";
    const std::string records = folder + "/records.json";
    json old = {{"scenes", {{"EasyAddition", {{"played", 200}, {"best", 1}}}}},
                {"history", json::array()}};
    for (int i = 0; i < 200; ++i) {
        old["history"].push_back({{"when", "old " + std::to_string(i)}, {"scene", "EasyAddition"}});
    }
    {
        FILE* file = std::fopen(records.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(old.dump().c_str(), file);
        std::fclose(file);
    }
    {
        Child first({"--headless", "--seed", "3", "--settings", settings});
        ASSERT_EQ(first.Send(R"({"cmd":"load","scene":"EasyAddition"})")["ok"], true);
        first.Send(R"({"cmd":"advance","seconds":1.1})");
        for (bool right : {true, true, false, false, false}) {
            Answer(first, right);
        }
        EXPECT_EQ(first.Send(R"({"cmd":"state"})")["game"]["GameOverUI"]["shown"], true);
        first.CloseInput();
        EXPECT_EQ(first.Wait(), 0);
        EXPECT_EQ(first.ReadErrors(), "");
    }
    Child second({"--headless", "--settings", settings});
    const json state = second.Send(R"({"cmd":"state"})")["records"];
    EXPECT_EQ(state["EasyAddition"]["best"], 2);
    EXPECT_EQ(state["EasyAddition"]["played"], 201);
    ASSERT_EQ(state["history"].size(), 200u);
    EXPECT_EQ(state["history"][0]["right"], 2);
    EXPECT_EQ(state["history"][1]["when"], "old 0");
    EXPECT_EQ(state["history"][199]["when"], "old 198");
    second.CloseInput();
    EXPECT_EQ(second.Wait(), 0);
    std::remove(records.c_str());
    std::remove(settings.c_str());
    rmdir(folder.c_str());
}

// A language edited by hand into the settings file is replaced at start by the
// system's, with one line saying so, and the screens speak it.
TEST(HeadlessBinaryTest, AnUnknownStoredLanguageIsReplacedAtStartWithOneLine) {
    const std::string path =
        ::testing::TempDir() + "mathquiz-headless-language-" + std::to_string(getpid()) + ".json";
    {
        std::FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(R"({"language":"turkish","isMusicOn":1,"isSoundOn":1})", file);
        std::fclose(file);
    }
    Child child({"--headless", "--settings", path});
    const json language = child.Send(R"({"cmd":"get","key":"language"})")["value"];
    EXPECT_TRUE(language == "Turkish" || language == "English") << language;
    const json state = child.Send(R"({"cmd":"state"})");
    bool titled = false;
    for (const json& object : state["objects"]) {
        if (object["name"] == "Title") {
            titled = !object["text"].get<std::string>().empty();
        }
    }
    EXPECT_TRUE(titled) << state.dump();
    child.CloseInput();
    EXPECT_EQ(child.Wait(), 0);
    const std::string errors = child.ReadErrors();
    EXPECT_NE(errors.find("\"turkish\""), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    std::remove(path.c_str());
}

// A records file that cannot be understood is kept aside with one line on stderr and
// the run starts from empty records, which it keeps again; one that cannot be read or
// replaced (a folder in its place) leaves the records in memory, also with one line.
TEST(HeadlessBinaryTest, DamagedOrUnwritableRecordsFileLeavesTheGameGoingOn) {
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "damaged" : "unwritable");
        const std::string folder = ::testing::TempDir() + "mathquiz-bad-records-" +
                                   std::to_string(getpid()) + (damaged ? "-d" : "-u");
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        const std::string records = folder + "/records.json";
        if (damaged) {
            FILE* file = std::fopen(records.c_str(), "w");
            ASSERT_NE(file, nullptr);
            std::fputs(R"({"scenes": {"EasyAddition": {"best": -3}}})", file);
            std::fclose(file);
        } else {
            ASSERT_EQ(mkdir(records.c_str(), 0700), 0);
            // The first child's own records, beside the device's, are no better off.
            ASSERT_EQ(mkdir((folder + "/records-1.json").c_str(), 0700), 0);
        }
        {
            Child child({"--headless", "--seed", "3", "--settings", folder + "/settings.json"});
            EXPECT_EQ(child.Send(R"({"cmd":"state"})")["records"],
                      (json{{"history", json::array()}}));
            ASSERT_EQ(child.Send(R"({"cmd":"load","scene":"EasyAddition"})")["ok"], true);
            child.Send(R"({"cmd":"advance","seconds":1.1})");
            for (bool right : {true, false, false, false}) {
                Answer(child, right);
            }
            EXPECT_EQ(child.Send(R"({"cmd":"state"})")["records"]["EasyAddition"]["best"], 1);
            child.CloseInput();
            EXPECT_EQ(child.Wait(), 0);
            const std::string errors = child.ReadErrors();
            EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), damaged ? 1 : 2) << errors;
            EXPECT_NE(errors.find(records), std::string::npos) << errors;
        }
        Child next({"--headless", "--settings", folder + "/settings.json"});
        const json kept = next.Send(R"({"cmd":"state"})")["records"];
        EXPECT_EQ(kept.contains("EasyAddition"), damaged);  // kept again once set aside
        next.CloseInput();
        EXPECT_EQ(next.Wait(), 0);
        std::filesystem::remove_all(folder);
    }
}

// Plays the first question of an easy addition game: the button whose label shows
// the result scores a point.
TEST(HeadlessBinaryTest, PlaysAShortGame) {
    Child child({"--headless", "--seed", "12"});
    ASSERT_EQ(child.Send(R"({"cmd":"set","key":"isSoundOn","int":1})"), (json{{"ok", true}}));
    ASSERT_EQ(child.Send(R"({"cmd":"load","scene":"EasyAddition"})"),
              (json{{"ok", true}, {"scene", "EasyAddition"}, {"index", 3}}));
    const json advanced = child.Send(R"({"cmd":"advance","seconds":1.1})");
    ASSERT_EQ(advanced["ok"], true);
    EXPECT_NEAR(advanced["time"].get<double>(), 1.1, 1e-4);

    const json state = child.Send(R"({"cmd":"state"})");
    ASSERT_EQ(state["ok"], true);
    ASSERT_TRUE(state.contains("game"));
    const json& game = state["game"];
    EXPECT_EQ(game["TrueCounting"], "0");
    const std::string right = std::to_string(game["result"].get<int>());
    int slot = -1;
    for (int i = 0; i < 4; ++i) {
        if (game["Guesses"][i] == right) {
            slot = i;
        }
    }
    ASSERT_GE(slot, 0) << "no answer label shows " << right;
    const std::string button = "Guess " + std::to_string(slot + 1);
    EXPECT_EQ(child.Send(R"({"cmd":"press","object":")" + button + R"("})"),
              (json{{"ok", true}, {"hit", button}, {"pressed", true}}));
    ASSERT_EQ(child.Send(R"({"cmd":"advance","seconds":0.5})")["ok"], true);

    const json after = child.Send(R"({"cmd":"state"})");
    EXPECT_EQ(after["game"]["TrueCounter"], 1);
    EXPECT_EQ(after["game"]["TrueCounting"], "1");
    EXPECT_EQ(after["game"]["WrongCounter"], 0);
    bool rightSound = false;
    for (const json& event : after["events"]) {
        EXPECT_GE(event["time"].get<double>(), 1.1 - 1e-4);
        rightSound = rightSound ||
                     event == json{{"event", "sound"}, {"clip", "right"}, {"time", event["time"]}};
    }
    EXPECT_TRUE(rightSound) << after["events"].dump();
}

// With Read aloud on, the run reports each text it would say, in words and in the game's
// language, beside what the live region announces; no speech service is reached.
TEST(HeadlessBinaryTest, ReportsWhatItWouldReadAloud) {
    Child child({"--headless", "--seed", "12"});
    child.Send(R"({"cmd":"set","key":"language","string":"Turkish"})");
    child.Send(R"({"cmd":"set","key":"readAloud","int":1})");
    child.Send(R"({"cmd":"load","scene":"EasyMultiplication"})");
    child.Send(R"({"cmd":"advance","seconds":1.1})");
    const json state = child.Send(R"({"cmd":"state"})");
    std::vector<json> said;
    for (const json& event : state["events"]) {
        if (event["event"] == "speak" || event["event"] == "announce") {
            said.push_back(json{{"event", event["event"]}, {"text", event["text"]}});
        }
    }
    const std::string question = state["game"]["RandomQuestion"];
    ASSERT_EQ(said.size(), 2u) << state["events"].dump();
    EXPECT_EQ(said[0]["event"], "announce");
    EXPECT_EQ(said[1]["event"], "speak");
    EXPECT_NE(said[0]["text"].get<std::string>().find(" çarpı "), std::string::npos);
    EXPECT_EQ(said[1]["text"].get<std::string>().find_first_of("0123456789"), std::string::npos)
        << "read aloud in words: " << said[1]["text"] << " for " << question;
}

TEST(HeadlessBinaryTest, TheSameSeedGivesTheSameRun) {
    const auto run = [](const std::string& seed) {
        Child child({"--headless", "--seed", seed});
        std::vector<json> answers;
        for (const char* command :
             {R"({"cmd":"load","scene":"HardMixed"})", R"({"cmd":"advance","seconds":1.5})",
              R"({"cmd":"state"})", R"({"cmd":"press","object":"Guess 2"})",
              R"({"cmd":"advance","seconds":2.25})", R"({"cmd":"state"})"}) {
            answers.push_back(child.Send(command));
        }
        return answers;
    };
    const auto first = run("2024");
    ASSERT_TRUE(first[2].contains("game"));
    EXPECT_NE(first[2]["game"]["RandomQuestion"], "");
    EXPECT_EQ(first, run("2024"));
    // The seed is what decides: another one asks other questions.
    EXPECT_NE(first[2]["game"], run("2025")[2]["game"]);
}

}  // namespace

// A parent's script: --export-progress writes the playing child's progress as CSV without
// a window, and the lines read back as the facts the game kept.
TEST(HeadlessBinaryTest, ExportProgressWritesTheChildsCsv) {
    const std::string folder = ::testing::TempDir() + "mathquiz-export-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const std::string settings = folder + "/settings.json";
    {
        Child child({"--headless", "--seed", "3", "--settings", settings});
        child.Send(R"({"cmd":"profile","add":"Ayşe"})");
        child.Send(R"({"cmd":"profile","choose":"Ayşe"})");
        ASSERT_EQ(child.Send(R"({"cmd":"load","scene":"EasyMultiplication"})")["ok"], true);
        child.Send(R"({"cmd":"advance","seconds":1.1})");
        Answer(child, false);
        child.CloseInput();
        EXPECT_EQ(child.Wait(), 0);
    }
    Child exported({"--settings", settings, "--export-progress", folder + "/ayse.csv"});
    exported.CloseInput();
    EXPECT_EQ(exported.Wait(), 0);
    std::ifstream in(folder + "/ayse.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "kind,name,child,right,wrong,box,attempts,state");
    EXPECT_EQ(lines[1].rfind("day,", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(",\"Ayşe\",0,1,,,"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("fact,", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find(",\"Ayşe\",0,1,1,1,learning"), std::string::npos) << lines[2];

    // A folder that cannot be: a file is in its place.
    Child refused({"--settings", settings, "--export-progress", folder + "/ayse.csv/x.csv"});
    refused.CloseInput();
    EXPECT_EQ(refused.Wait(), 1);
    EXPECT_NE(refused.ReadErrors().find("cannot write"), std::string::npos);
    std::filesystem::remove_all(folder);
}
