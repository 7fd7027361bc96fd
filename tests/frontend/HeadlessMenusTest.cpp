// The whole menu flow through the headless driver: from the main menu to every play
// scene and back, pressing the buttons by their names, as automation does.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/headless/HeadlessDriver.h"
#include "support/MenuRoutes.h"

namespace mathquiz::frontend {
namespace {

using Json = nlohmann::json;

TEST(HeadlessMenus, EveryPlaySceneByNamedButtonsAndBackToTheMainMenu) {
    // Each command with the scene expected after it ("" for a press or an advance).
    std::vector<std::pair<Json, std::string>> script;
    const auto press = [&script](const std::string& name) {
        script.push_back({{{"cmd", "press"}, {"object", name}}, ""});
        script.push_back({{{"cmd", "advance"}, {"seconds", 1}}, ""});
    };
    for (const auto& [presses, scene] : test::PlaySceneRoutes()) {
        for (const std::string& name : presses) {
            press(name);
        }
        script.push_back({{{"cmd", "state"}}, scene});
        script.push_back({{{"cmd", "advance"}, {"seconds", 4}}, ""});
        press("Pause Button");
        press("Pause Menu Button");
        script.push_back({{{"cmd", "state"}}, "MainMenu"});
    }
    std::stringstream in;
    for (const auto& [command, scene] : script) {
        in << command.dump() << '\n';
    }
    std::stringstream out;
    Options options;
    options.seed = 7;
    ASSERT_EQ(RunHeadless(options, in, out), 0);

    std::string line;
    for (const auto& [command, scene] : script) {
        ASSERT_TRUE(std::getline(out, line)) << command.dump();
        const Json answer = Json::parse(line);
        ASSERT_EQ(answer["ok"], true) << command.dump() << " -> " << line;
        if (command["cmd"] == "press") {
            EXPECT_EQ(answer["pressed"], true) << command.dump();
        }
        if (!scene.empty()) {
            EXPECT_EQ(answer["scene"], scene);
        }
    }
}

// Loads that no button started leave nothing behind: every screen's objects go with it,
// and only the music object is kept across them.
TEST(HeadlessMenus, LoadsOfEveryScreenLeaveNoObjectsBehind) {
    std::stringstream in;
    const int rounds = 3;
    for (int round = 0; round < rounds; ++round) {
        for (int index = 0; index < 32; ++index) {
            in << Json{{"cmd", "load"}, {"index", index}}.dump() << '\n';
            in << R"({"cmd":"advance","seconds":0.1})" << '\n';
        }
        in << R"({"cmd":"load","index":0})" << '\n' << R"({"cmd":"state"})" << '\n';
    }
    std::stringstream out;
    ASSERT_EQ(RunHeadless(Options{.seed = 3, .settingsPath = {}, .screenshot = {}, .practice = {}},
                          in, out),
              0);
    std::vector<std::size_t> objectCounts;
    for (std::string line; std::getline(out, line);) {
        const Json answer = Json::parse(line);
        ASSERT_EQ(answer["ok"], true) << line;
        if (answer.contains("objects")) {
            objectCounts.push_back(answer["objects"].size());
        }
    }
    ASSERT_EQ(objectCounts.size(), static_cast<std::size_t>(rounds));
    EXPECT_EQ(objectCounts[0], objectCounts[1]);
    EXPECT_EQ(objectCounts[1], objectCounts[2]);
}

}  // namespace
}  // namespace mathquiz::frontend
