// The records after whole games played through the headless driver, as a script sees
// them in the state's "records": the tallies of each screen and the history, newest
// first. The records file of a run is tested with the program itself.

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/headless/HeadlessDriver.h"
#include "menus/Languages.h"
#include "progress/RecordStore.h"
#include "quiz/ButtonActivities.h"
#include "scenes/SceneList.h"

namespace mathquiz::frontend {
namespace {

using nlohmann::json;

// The game on the driver, command by command.
class Game {
  public:
    explicit Game(mathquiz::RecordStore& records) : engine_(scenes::BuildList()), driver_(engine_) {
        ButtonActivities::buttonControl = false;
        engine_.SetStore<mathquiz::RecordStore>(records);
        platform::SetLanguage(engine_.Settings(), mathquiz::kEnglish);
        engine_.LoadSceneNow(scenes::kMainMenu);
    }

    json Send(const json& command) {
        const json answer = json::parse(driver_.Handle(command.dump()).dump());
        EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json State() { return Send({{"cmd", "state"}}); }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    void Load(const std::string& scene) { Send({{"cmd", "load"}, {"scene", scene}}); }

    // Presses the answer of that player (0 the single player, 1 and 2 the duel players)
    // that is right, or one that is wrong.
    void Answer(bool right, int player = 0) {
        const json game = State()["game"];
        const std::string result = std::to_string(game["result"].get<int>());
        const json& labels = game[player == 2 ? "Guesses2" : "Guesses"];
        for (int slot = 0; slot < 4; ++slot) {
            if ((labels[slot] == result) == right) {
                const std::string n = std::to_string(slot + 1);
                const std::string button =
                    player == 0 ? "Guess " + n : "Guess " + std::to_string(player) + "-" + n;
                EXPECT_EQ(Send({{"cmd", "press"}, {"object", button}})["pressed"], true) << button;
                return;
            }
        }
        ADD_FAILURE() << "no " << (right ? "right" : "wrong") << " answer on screen";
    }
    // A single-player game to its end: some right answers, then three wrong ones.
    void PlayToTheEnd(int rights) {
        for (int i = 0; i < rights + 3; ++i) {
            Answer(i < rights);
            Advance(1.05);
        }
    }

  private:
    platform::Engine engine_;
    Driver driver_;
};

TEST(HeadlessRecords, EachEndedGameCountsForItsScreenAndHeadsTheHistory) {
    mathquiz::MemoryRecordStore records;
    Game game(records);
    EXPECT_EQ(game.State()["records"], (json{{"history", json::array()}}));

    game.Load("EasyAddition");
    game.Advance(1.1);
    game.PlayToTheEnd(2);
    ASSERT_EQ(game.State()["game"]["GameOverUI"]["shown"], true);
    game.Send({{"cmd", "press"}, {"object", "Play Again Button"}});
    game.Send({{"cmd", "press"}, {"object", "Pass Button"}});
    game.Advance(1.05);
    game.PlayToTheEnd(1);

    // A game left half-way is not counted.
    game.Load("MediumSubtraction");
    game.Advance(1.1);
    game.Answer(false);
    game.Load("MainMenu");

    const json state = game.State()["records"];
    EXPECT_EQ(state["EasyAddition"],
              (json{{"played", 2}, {"best", 2}, {"right", 3}, {"wrong", 6}}));
    EXPECT_FALSE(state.contains("MediumSubtraction"));
    const json& history = state["history"];
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0]["scene"], "EasyAddition");
    EXPECT_EQ(history[0]["right"], 1);  // the newest first
    EXPECT_EQ(history[0]["wrong"], 3);
    EXPECT_EQ(history[0]["passes"], 1);
    EXPECT_EQ(history[1]["right"], 2);
    EXPECT_EQ(history[1]["passes"], 0);
    // The first game showed its first question after a second and ended a second after
    // its fifth answer, each given just over a second after the one before.
    EXPECT_NEAR(history[1]["seconds"].get<double>(), 5 * 1.05, 0.11);
    EXPECT_FALSE(history[0]["when"].get<std::string>().empty());
}

TEST(HeadlessRecords, DuelsCountWinsDrawsAndTheBestScore) {
    mathquiz::MemoryRecordStore records;
    Game game(records);
    game.Load("EasyMathDuel");
    game.Advance(4.2);
    game.Answer(true, 1);
    game.Advance(1.05);
    game.Answer(false, 2);
    game.Answer(true, 2);
    game.Advance(1.05);
    game.Answer(true, 1);
    game.Advance(62.0);  // past the clock's end

    json state = game.State()["records"];
    EXPECT_EQ(state["EasyMathDuel"], (json{{"played", 1},
                                           {"best", 2},
                                           {"right", 3},
                                           {"wrong", 1},
                                           {"wins1", 1},
                                           {"wins2", 0},
                                           {"draws", 0}}));
    EXPECT_EQ(state["history"][0]["score1"], 2);
    EXPECT_EQ(state["history"][0]["score2"], 1);  // the point lost at 0 cost nothing

    // Played again at once from the result panel: nobody scores, a draw.
    game.Advance(3.0);
    game.Send({{"cmd", "press"}, {"object", "Duel Play Again Button"}});
    game.Advance(66.0);
    state = game.State()["records"];
    EXPECT_EQ(state["EasyMathDuel"]["played"], 2);
    EXPECT_EQ(state["EasyMathDuel"]["draws"], 1);
    EXPECT_EQ(state["EasyMathDuel"]["best"], 2);
    EXPECT_EQ(state["history"].size(), 2u);
}

// A records file edited by hand may hold the largest counts: they stay there, never
// running over into negative ones.
TEST(HeadlessRecords, TalliesStopAtTheLargestCount) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    mathquiz::MemoryRecordStore records;
    mathquiz::Records full;
    full.scenes["EasyMixed"] = {kLargest, 1, kLargest - 1, kLargest, 0, 0, 0};
    records.Put(full);
    Game game(records);
    game.Load("EasyMixed");
    game.Advance(1.1);
    game.PlayToTheEnd(2);
    EXPECT_EQ(game.State()["records"]["EasyMixed"],
              (json{{"played", kLargest}, {"best", 2}, {"right", kLargest}, {"wrong", kLargest}}));
}

}  // namespace
}  // namespace mathquiz::frontend
