// The whole menu flow through the headless driver: from the main menu to every play
// scene and back, pressing the buttons by their names, as automation does.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/headless/HeadlessDriver.h"

namespace mathquiz::frontend {
namespace {

using Json = nlohmann::json;

TEST(HeadlessMenus, EveryPlaySceneByNamedButtonsAndBackToTheMainMenu) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> routes = {
        {{"Four Operations Button", "Addition Button", "Easy Button"}, "EasyAddition"},
        {{"Four Operations Button", "Addition Button", "Medium Button"}, "MediumAddition"},
        {{"Four Operations Button", "Addition Button", "Hard Button"}, "HardAddition"},
        {{"Four Operations Button", "Subtraction Button", "Easy Button"}, "EasySubtraction"},
        {{"Four Operations Button", "Subtraction Button", "Medium Button"}, "MediumSubtraction"},
        {{"Four Operations Button", "Subtraction Button", "Hard Button"}, "HardSubtraction"},
        {{"Four Operations Button", "Multiplication Button", "Easy Button"}, "EasyMultiplication"},
        {{"Four Operations Button", "Multiplication Button", "Medium Button"},
         "MediumMultiplication"},
        {{"Four Operations Button", "Multiplication Button", "Hard Button"}, "HardMultiplication"},
        {{"Four Operations Button", "Division Button", "Easy Button"}, "EasyDivision"},
        {{"Four Operations Button", "Division Button", "Medium Button"}, "MediumDivision"},
        {{"Four Operations Button", "Division Button", "Hard Button"}, "HardDivision"},
        {{"Mixed Button", "Easy Button"}, "EasyMixed"},
        {{"Mixed Button", "Medium Button"}, "MediumMixed"},
        {{"Mixed Button", "Hard Button"}, "HardMixed"},
        {{"Ten Seconds Button", "Easy Button"}, "Easy10Seconds"},
        {{"Ten Seconds Button", "Medium Button"}, "Medium10Seconds"},
        {{"Ten Seconds Button", "Hard Button"}, "Hard10Seconds"},
        {{"Duel Button", "Easy Button"}, "EasyMathDuel"},
        {{"Duel Button", "Medium Button"}, "MediumMathDuel"},
        {{"Duel Button", "Hard Button"}, "HardMathDuel"},
    };
    // Each command with the scene expected after it ("" for a press or an advance).
    std::vector<std::pair<Json, std::string>> script;
    const auto press = [&script](const std::string& name) {
        script.push_back({{{"cmd", "press"}, {"object", name}}, ""});
        script.push_back({{{"cmd", "advance"}, {"seconds", 1}}, ""});
    };
    for (const auto& [presses, scene] : routes) {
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
    ASSERT_EQ(RunHeadless(Options{.seed = 3, .settingsPath = {}, .screenshot = {}}, in, out), 0);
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
