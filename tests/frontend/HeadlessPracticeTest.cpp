// A practice round through the headless driver: the practice command answers as load
// does or names the refused field, the state's "practice" object follows the round, and
// the keys type on the keypad or pick choices.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "frontend/headless/HeadlessDriver.h"
#include "menus/Languages.h"
#include "platform/Random.h"
#include "scenes/SceneList.h"

namespace mathquiz::frontend {
namespace {

using nlohmann::json;

// Each test gets its own engine and driver, and everything it does goes in as a command and comes
// back as an answer. Handle carries one command, Send also expects it to succeed, and Practice,
// Advance and Key are built on Send.
class PracticeDriverTest : public ::testing::Test {
  protected:
    // The driver is built on the engine, so engine_ has to be declared before driver_. The
    // language is set before the first scene loads.
    PracticeDriverTest() : engine_(scenes::BuildList()), driver_(engine_) {
        platform::SeedRandom(5);
        platform::SetLanguage(engine_.Settings(), mathquiz::kEnglish);
        engine_.LoadSceneNow(scenes::kMainMenu);
    }
    // Both the command and the answer pass through JSON text, so a test compares what a script
    // would read. Whether the command succeeded is left to the caller, which lets a refusal be
    // examined.
    json Handle(const json& command) { return json::parse(driver_.Handle(command.dump()).dump()); }
    json Send(const json& command) {
        const json answer = Handle(command);
        EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    // Outside a practice round the state has no such key, and this then gives null.
    json Practice() { return Send({{"cmd", "state"}})["practice"]; }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json Key(const std::string& key) { return Send({{"cmd", "key"}, {"key", key}}); }

    platform::Engine engine_;
    Driver driver_;
};

TEST_F(PracticeDriverTest, ATypedRoundPlaysOnTheKeys) {
    // Zero seconds means a round without a clock, which is why "clock" is null below.
    const json answer = Send({{"cmd", "practice"},
                              {"set",
                               {{"operations", {"x", "/"}},
                                {"tables", {2, 5, 10}},
                                {"shapes", {"result", "second", "first"}},
                                {"answers", "typed"},
                                {"seconds", 0},
                                {"length", 10}}}});
    EXPECT_EQ(answer, (json{{"ok", true}, {"scene", "Practice"}, {"index", scenes::kPractice}}));
    Advance(1.0);
    json practice = Practice();
    EXPECT_EQ(practice["choices"], nullptr);
    EXPECT_EQ(practice["clock"], nullptr);
    EXPECT_EQ(practice["entry"], "");
    EXPECT_EQ(practice["asked"], 1);
    EXPECT_EQ(practice["over"], false);
    const std::string question = practice["question"];
    EXPECT_NE(question.find('?'), std::string::npos);
    const std::string shape = practice["shape"];
    EXPECT_TRUE(shape == "result" || shape == "second" || shape == "first") << shape;

    EXPECT_EQ(Key("9")["pressed"], "Key 9");
    EXPECT_EQ(Key("Backspace")["pressed"], "Erase Key");
    EXPECT_EQ(Practice()["entry"], "");
    // The digits go in one key at a time, so an answer of 20 is "2" and then "0". The 9 typed
    // before must be erased first, or it would stand in front of them.
    for (char digit : std::to_string(practice["answer"].get<int>())) {
        Key(std::string(1, digit));
    }
    EXPECT_EQ(Practice()["entry"], std::to_string(practice["answer"].get<int>()));
    // Enter gives the answer, even with the focus ring shown on another key.
    Key("Tab");
    EXPECT_EQ(Key("Enter")["pressed"], "OK Key");
    practice = Practice();
    EXPECT_EQ(practice["right"], 1);
    EXPECT_EQ(practice["wrong"], 0);
}

TEST_F(PracticeDriverTest, TheAnswerKeysPickChoicesAndTheClockCounts) {
    // The fields left out are filled in by the game: without "answers" the round offers choices,
    // so here "entry" is the null one.
    Send({{"cmd", "practice"}, {"set", {{"tables", {7}}, {"seconds", 5}, {"length", 10}}}});
    Advance(1.0);
    json practice = Practice();
    ASSERT_TRUE(practice["choices"].is_array());
    EXPECT_EQ(practice["entry"], nullptr);
    // The first second does not come off the clock, which still reads the full 5; the two seconds
    // after it leave 3.
    EXPECT_EQ(practice["clock"], 5.0);
    Advance(2.0);
    EXPECT_EQ(Practice()["clock"], 3.0);
    const json choices = practice["choices"];
    // The slots count from 0 and the keys from 1: an answer in choices[2] is key "3" and presses
    // "Guess 3".
    int right = 0;
    for (int i = 0; i < 4; ++i) {
        right = choices[i] == practice["answer"] ? i : right;
    }
    EXPECT_EQ(Key(std::to_string(right + 1))["pressed"], "Guess " + std::to_string(right + 1));
    EXPECT_EQ(Practice()["right"], 1);
}

TEST_F(PracticeDriverTest, ARefusedSetNamesTheFieldAndStartsNothing) {
    // The last two are not objects at all, a string and an empty array, and are refused with the
    // same words as a bad field.
    for (const json& set : {json{{"tables", {2, 13}}}, json{{"length", 15}}, json{{"colour", 1}},
                            json("x"), json::array()}) {
        const json answer = Handle({{"cmd", "practice"}, {"set", set}});
        EXPECT_EQ(answer["ok"], false) << set.dump();
        EXPECT_NE(answer["error"].get<std::string>().find("practice set refused"),
                  std::string::npos);
    }
    // The quotes are part of the search: the message must name the field as it is written in JSON.
    // 7 is refused although 0 and 5 are accepted above.
    EXPECT_NE(
        Handle({{"cmd", "practice"}, {"set", {{"seconds", 7}}}})["error"].get<std::string>().find(
            "\"seconds\""),
        std::string::npos);
    EXPECT_EQ(Handle({{"cmd", "practice"}})["error"], "missing \"set\"");
    // None of the refusals may have left the main menu or begun a round.
    const json state = Send({{"cmd", "state"}});
    EXPECT_EQ(state["scene"], "MainMenu");
    EXPECT_FALSE(state.contains("practice"));
}

}  // namespace
}  // namespace mathquiz::frontend
