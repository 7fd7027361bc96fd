// The children through the driver and the screens: the profile command and its errors,
// the state's child and facts, answers on the virtual clock moving boxes, records kept
// apart, names typed through the window's text input, removing behind the grown-up's
// gate, the opening on "Who is playing?" and the progress screen's export.

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "frontend/headless/HeadlessDriver.h"
#include "frontend/headless/HeadlessHost.h"
#include "frontend/sdl/KeyMap.h"
#include "menus/Languages.h"
#include "progress/Profiles.h"
#include "quiz/ButtonActivities.h"
#include "scenes/SceneList.h"
#include "support/GrownUpGate.h"

namespace mathquiz::frontend {
namespace {

using nlohmann::json;

// A whole game in memory, with its children, records and host, played through the driver. The
// helpers send commands and read the answers from the state, while the accessors at the end let a
// test reach the engine, host and children directly for what no command covers.
class Game {
  public:
    // The stores must be in the engine before the first scene is chosen, because the opening
    // screen depends on how many children there are. A new game has only "Player", so it opens on
    // the main menu.
    Game()
        : profiles_(device_, shelf_.Maker(), "Player"),
          engine_(scenes::BuildList()),
          driver_(engine_) {
        // This flag is static and outlives a game, so a value left by an earlier test would carry
        // over into this one.
        ButtonActivities::buttonControl = false;
        engine_.SetStore<mathquiz::RecordStore>(profiles_.records());
        engine_.SetStore<mathquiz::Profiles>(profiles_);
        engine_.SetHost(&host_);
        platform::SetLanguage(engine_.Settings(), mathquiz::kEnglish);
        engine_.LoadSceneNow(scenes::OpeningScreen(engine_));
    }

    // A command meant to be refused passes false for ok, and its answer is returned all the same
    // so that the error can be read.
    json Send(const json& command, bool ok = true) {
        const json answer = json::parse(driver_.Handle(command.dump()).dump());
        EXPECT_EQ(answer["ok"], ok) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json State() { return Send({{"cmd", "state"}}); }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    // The second after the load brings a play screen to about the moment of its first question.
    void Load(const std::string& scene) {
        Send({{"cmd", "load"}, {"scene", scene}});
        Advance(1.0);
    }
    void Press(const std::string& object) {
        EXPECT_EQ(Send({{"cmd", "press"}, {"object", object}})["pressed"], true) << object;
    }
    // Presses the first slot that is right, or the first that is wrong. With a result of 12 and
    // labels 12, 15, 10 and 14, true presses "Guess 1" and false "Guess 2". The labels are text,
    // so the result is compared as text.
    void Answer(bool right) {
        const json game = State()["game"];
        const std::string result = std::to_string(game["result"].get<int>());
        for (int slot = 0; slot < 4; ++slot) {
            if ((game["Guesses"][slot] == result) == right) {
                Press("Guess " + std::to_string(slot + 1));
                return;
            }
        }
        ADD_FAILURE() << "no " << (right ? "right" : "wrong") << " answer on screen";
    }
    // The question in the form that keys the state's facts: what stands before the equals sign,
    // without spaces, so "7 x 8 = ?" becomes "7x8".
    std::string Question() {
        const std::string text = State()["game"]["RandomQuestion"];
        std::string key;
        for (char c : text.substr(0, text.find('='))) {
            if (c != ' ') {
                key += c;
            }
        }
        return key;
    }
    // Hidden objects are passed over, and "(not shown)" is returned if none is left, so a test can
    // expect a label to be absent. A shown object without text gives an empty string instead.
    std::string Label(const std::string& name) {
        const json state = State();
        for (const json& object : state["objects"]) {
            if (object["name"] == name && object["shown"] == true) {
                return object.value("text", "");
            }
        }
        return "(not shown)";
    }

    platform::Engine& engine() { return engine_; }
    HeadlessHost& host() { return host_; }
    mathquiz::Profiles& profiles() { return profiles_; }

  private:
    // The order of these members matters: the children are built from the device store and the
    // shelf, and the driver from the engine. The engine is given the host and the children, so it
    // is declared after them and destroyed before them.
    mathquiz::MemoryRecordStore device_;
    mathquiz::MemoryShelf shelf_;
    mathquiz::Profiles profiles_;
    HeadlessHost host_;
    platform::Engine engine_;
    Driver driver_;
};

TEST(HeadlessProfiles, TheProfileCommandManagesChildrenWithClearErrors) {
    Game game;
    EXPECT_EQ(game.State()["profile"], (json{{"name", "Player"}, {"picture", 0}}));
    game.Send({{"cmd", "profile"}, {"add", "Ayşe"}, {"picture", 6}});
    // Each row is a command that must fail, with its whole error text. The last one types while
    // the main menu is up, which has no text field.
    const struct {
        json command;
        const char* error;
    } refused[] = {
        {{{"cmd", "profile"}, {"add", "Ayşe"}}, "there is already a child named \"Ayşe\""},
        {{{"cmd", "profile"}, {"choose", "Zeynep"}}, "no child named \"Zeynep\""},
        {{{"cmd", "profile"}, {"remove", "Zeynep"}}, "no child named \"Zeynep\""},
        {{{"cmd", "profile"}, {"add", ""}}, "a name has 1 to 20 characters"},
        {{{"cmd", "profile"}, {"add", 3}}, "\"add\" must be a string"},
        {{{"cmd", "profile"}, {"add", "A"}, {"choose", "B"}},
         "profile needs one of \"add\", \"choose\", \"remove\" or \"rename\""},
        {{{"cmd", "type"}, {"text", "x"}}, "no text field is shown"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(game.Send(c.command, false)["error"], c.error) << c.command.dump();
    }
    // The picture is still 6, so the refused second "Ayşe", sent without a picture, did not touch
    // the first.
    EXPECT_EQ(game.Send({{"cmd", "profile"}, {"choose", "Ayşe"}})["profile"],
              (json{{"name", "Ayşe"}, {"picture", 6}}));
    game.Send({{"cmd", "profile"}, {"rename", "Player"}, {"to", "Ali"}});
    game.Send({{"cmd", "profile"}, {"remove", "Ali"}});
    // Braces around one string make an array of one name, so this also checks that "Player" is
    // gone under both the old and the new name.
    EXPECT_EQ(game.State()["profiles"], (json{"Ayşe"}));
}

TEST(HeadlessProfiles, AnswersOnTheVirtualClockMoveTheFactsBoxes) {
    Game game;
    game.Load("EasyMultiplication");
    game.Advance(0.1);
    // Right within three seconds: up one box.
    std::string fact = game.Question();
    game.Advance(2.0);
    game.Answer(true);
    json facts = game.State()["facts"];
    // About 2.1 seconds have passed since the question came up, which is inside the limit. A fact
    // starts in box 1, so one step up is box 2.
    EXPECT_EQ(facts[fact],
              (json{{"box", 2}, {"attempts", 1}, {"right", 1}, {"state", "learning"}}));
    game.Advance(1.05);
    // Right after four seconds: the box stays.
    fact = game.Question();
    // The second question may repeat the first fact, which is in box 2 by now. A fact that was
    // never answered is missing from the state and counts as box 1. The box has to be read before
    // the answer is given.
    const int box =
        game.State()["facts"].contains(fact) ? game.State()["facts"][fact]["box"].get<int>() : 1;
    game.Advance(4.0);
    game.Answer(true);
    EXPECT_EQ(game.State()["facts"][fact]["box"], box);
    game.Advance(1.05);
    // Wrong: back to box 1.
    fact = game.Question();
    game.Answer(false);
    EXPECT_EQ(game.State()["facts"][fact]["box"], 1);
    EXPECT_EQ(game.State()["facts"][fact]["state"], "learning");
}

TEST(HeadlessProfiles, TwoChildrenKeepTheirOwnRecordsAndFactsAndShareTheDuels) {
    Game game;
    // Adding a child does not choose it: the games below still count for "Player" until the choose
    // command.
    game.Send({{"cmd", "profile"}, {"add", "Şule"}});
    game.Load("EasyAddition");
    // Three wrong answers end the game, and only an ended game gets into the records.
    for (int i = 0; i < 3; ++i) {
        game.Answer(false);
        game.Advance(1.05);
    }
    game.Load("EasyMathDuel");
    // Long enough for the duel's clock to run out with nobody answering; the duel still counts as
    // played.
    game.Advance(70.0);
    json state = game.State();
    EXPECT_EQ(state["records"]["EasyAddition"]["played"], 1);
    EXPECT_EQ(state["records"]["EasyMathDuel"]["played"], 1);
    EXPECT_FALSE(state["facts"].empty());

    game.Send({{"cmd", "profile"}, {"choose", "Şule"}});
    state = game.State();
    EXPECT_FALSE(state["records"].contains("EasyAddition"));
    EXPECT_EQ(state["records"]["EasyMathDuel"]["played"], 1);
    EXPECT_TRUE(state["facts"].empty());
    // The second child's history holds the shared duel but not the other child's addition game.
    ASSERT_EQ(state["records"]["history"].size(), 1u);
    EXPECT_EQ(state["records"]["history"][0]["scene"], "EasyMathDuel");
}

// The event starts zeroed and the copy leaves the last byte alone, so the text always ends in a
// zero; a longer text would be cut.
SDL_Event TextInput(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

// The pieces add up to "Çağrı 1x", and Backspace takes the x off again. The key events for 1 and
// Backspace must return nothing, since no button may be pressed while the field is taking text.
TEST(HeadlessProfiles, ANameWithTurkishLettersComesThroughTheWindowsTextInput) {
    Game game;
    Keyboard keyboard;
    game.Load("Profiles");
    game.Press("Add Profile Button");
    // The input method's text arrives in pieces; "1" and Space type, and press nothing.
    for (const char* piece : {"Çağ", "rı 1", "x"}) {
        EXPECT_TRUE(HandleTextInput(TextInput(piece).text, game.engine()));
    }
    EXPECT_EQ(HandleKeyDown(KeyDown(SDLK_1).key, keyboard, game.engine()), std::nullopt);
    EXPECT_EQ(HandleKeyDown(KeyDown(SDLK_BACKSPACE).key, keyboard, game.engine()), std::nullopt);
    EXPECT_EQ(game.Label("Name Field Text"), "Çağrı 1|");
    game.Press("Picture 4 Button");
    HandleKeyDown(KeyDown(SDLK_RETURN).key, keyboard, game.engine());
    game.Advance(0.1);
    ASSERT_NE(game.profiles().Find("Çağrı 1"), nullptr);
    // The buttons count the pictures from 1 and the profile from 0, so "Picture 4 Button" is
    // picture 3.
    EXPECT_EQ(game.profiles().Find("Çağrı 1")->picture, 3);
    EXPECT_EQ(game.Label("Profile 2 Name"), "Çağrı 1");
    // With the panel closed there is no field to take the text, so it is not handled.
    EXPECT_FALSE(HandleTextInput(TextInput("y").text, game.engine()));

    // A taken name is said on the panel, which stays.
    game.Press("Add Profile Button");
    game.Send({{"cmd", "type"}, {"text", "Çağrı 1"}, {"enter", true}});
    game.Advance(0.1);
    EXPECT_EQ(game.Label("Name Problem"), "That name is taken.");
    game.Press("Name Cancel Button");
    // Still "Player" and "Çağrı 1": the refused name added nobody.
    EXPECT_EQ(game.profiles().list().size(), 2u);
}

TEST(HeadlessProfiles, RemovingAChildAsksAGrownUpAndOnceMore) {
    Game game;
    game.Send({{"cmd", "profile"}, {"add", "Ayşe"}});
    game.Load("Profiles");
    game.Press("Remove 2");
    game.Advance(0.1);
    // The question about removing must wait until the gate has been passed.
    EXPECT_EQ(game.Label("Remove Confirm Text"), "(not shown)");
    test::PassGrownUpGate(game.engine());
    EXPECT_EQ(game.Label("Remove Confirm Text"), "Remove Ayşe and all their progress?");
    game.Press("Remove No Button");
    EXPECT_EQ(game.profiles().list().size(), 2u);
    game.Press("Remove 2");
    // The gate passed before does not count for a new removal, even of the same child.
    test::PassGrownUpGate(game.engine());
    game.Press("Remove Yes Button");
    game.Advance(0.1);
    EXPECT_EQ(game.State()["profiles"], (json{"Player"}));
    EXPECT_EQ(game.Label("Profile 2 Name"), "(not shown)");
}

TEST(HeadlessProfiles, TwoChildrenOpenOnWhoIsPlayingAndATapChoosesAndGoesOn) {
    {
        Game one;
        EXPECT_EQ(one.State()["scene"], "MainMenu");
        EXPECT_EQ(one.Label("Child Button Text"), "Player");
    }
    Game game;
    game.Send({{"cmd", "profile"}, {"add", "Ayşe"}, {"picture", 2}});
    // The constructor chose the opening screen while there was one child, so the choice is asked
    // for again now that there are two.
    EXPECT_EQ(scenes::OpeningScreen(game.engine()), scenes::kWhoIsPlaying);
    game.Load("WhoIsPlaying");
    EXPECT_EQ(game.Label("Child 2 Text"), "Ayşe");
    EXPECT_EQ(game.Label("Child 3 Text"), "(not shown)");
    game.Press("Child 2");
    game.Advance(0.5);
    EXPECT_EQ(game.State()["scene"], "MainMenu");
    EXPECT_EQ(game.State()["profile"]["name"], "Ayşe");
    EXPECT_EQ(game.Label("Child Button Text"), "Ayşe");
    game.Press("Child Button");
    game.Advance(0.5);
    EXPECT_EQ(game.State()["scene"], "WhoIsPlaying");
}

TEST(HeadlessProfiles, TheProgressScreenShowsTheLastAnswersAndExportsTheCsv) {
    Game game;
    game.Load("EasyMultiplication");
    game.Advance(0.1);
    const std::string fact = game.Question();
    game.Advance(1.5);
    game.Answer(false);
    game.Load("Progress");
    EXPECT_EQ(game.Label("Progress Title"), "Player's progress");
    // The three counts cover all the facts, 787 together, and the one wrong answer has moved a
    // single fact from new to learning.
    EXPECT_EQ(game.Label("Fact Counts"), "New: 786   Learning: 1   Known: 0");
    // The grid is one button: a press at the cell reads the cell, names it for a screen
    // reader, and a press with no point (a key's) shows the same cell again.
    game.Press("Fact " + fact);
    EXPECT_NE(game.Label("Fact Answers").find("<sprite=0> 1."), std::string::npos)
        << game.Label("Fact Answers");
    platform::GameObject* cells = game.engine().Find("Times Cells");
    ASSERT_NE(cells, nullptr);
    auto* grid = cells->GetComponent<platform::Button>();
    // The cell's spoken name is written with a multiplication sign and spaces, so "7x8" is
    // expected as "7 × 8".
    const std::size_t times = fact.find('x');
    const std::string shown = fact.substr(0, times) + " × " + fact.substr(times + 1);
    EXPECT_EQ(grid->spokenName, shown + ": learning");
    game.Press("Fact 0x0");
    EXPECT_EQ(grid->spokenName, "0 × 0: new");
    // A point just outside the corner of the cells is on no fact, so the cell shown before has to
    // stay.
    game.engine().Press({cells->rect.x - 1.0f, cells->rect.y - 1.0f});  // the headings
    EXPECT_EQ(grid->spokenName, "0 × 0: new");
    ASSERT_TRUE(grid->Press());
    EXPECT_NE(game.Label("Fact Answers").find("0 × 0"), std::string::npos)
        << game.Label("Fact Answers");
    game.Press("Fact " + fact);
    game.Press("Export Button");
    ASSERT_EQ(game.host().exports.size(), 1u);
    const HeadlessHost::Export& file = game.host().exports[0];
    // Finding the prefix at position 0 means the name starts with it; what follows is left open.
    EXPECT_EQ(file.fileName.rfind("mathquiz-progress-Player-", 0), 0u) << file.fileName;
    EXPECT_NE(file.text.find("fact," + fact + ",\"Player\",0,1,1,1,learning"), std::string::npos)
        << file.text;
    EXPECT_EQ(game.Label("Exported"), "Saved: " + file.fileName);
}

}  // namespace
}  // namespace mathquiz::frontend

namespace mathquiz::frontend {
namespace {

// Without a mistake the button only shows a message and the screen stays. After one miss there is
// a single fact to practise, so the first question has to be that one.
TEST(HeadlessProfiles, PractiseMyMistakesAsksTheMissedFactAndCountsItsAnswers) {
    Game game;
    game.Load("Progress");
    game.Press("Practise Mistakes Button");
    game.Advance(0.5);
    EXPECT_EQ(game.State()["scene"], "Progress");
    EXPECT_EQ(game.Label("Exported"), "No mistakes to practise yet.");

    game.Load("EasyMultiplication");
    game.Advance(0.1);
    const std::string fact = game.Question();
    game.Answer(false);
    game.Load("Progress");
    game.Press("Practise Mistakes Button");
    game.Advance(2.0);
    json state = game.State();
    ASSERT_EQ(state["scene"], "Practice");
    const std::string x = fact.substr(0, fact.find('x'));
    const std::string y = fact.substr(fact.find('x') + 1);
    EXPECT_EQ(state["practice"]["question"], x + " x " + y + " = ?") << state["practice"].dump();
    // A right answer in practice counts for the fact too.
    const int answer = state["practice"]["answer"];
    const json& choices = state["practice"]["choices"];
    ASSERT_TRUE(choices.is_array()) << state["practice"].dump();
    // The answer and the choices come from the state read before the press, so the loop can run on
    // without looking at the next question.
    for (int i = 0; i < 4; ++i) {
        if (choices[i] == answer) {
            game.Press("Guess " + std::to_string(i + 1));
        }
    }
    // One attempt is the miss in the game and the other the right answer in practice, so both
    // count for the same fact.
    EXPECT_EQ(game.State()["facts"][fact]["attempts"], 2);
    EXPECT_EQ(game.State()["facts"][fact]["right"], 1);
}

}  // namespace
}  // namespace mathquiz::frontend

namespace mathquiz::frontend {
namespace {

TEST(HeadlessProfiles, TheGameOverPanelPractisesTheGamesMistakes) {
    Game game;
    game.Load("EasyMultiplication");
    std::vector<std::string> missed;
    for (int i = 0; i < 3; ++i) {
        // The question is noted before the answer, because the game moves on to another one
        // afterwards.
        missed.push_back(game.Question());
        game.Answer(false);
        game.Advance(2.05);
    }
    ASSERT_EQ(game.State()["game"]["GameOverUI"]["shown"], true);
    game.Advance(1.0);
    game.Press("Practise Mistakes Button");
    game.Advance(2.0);
    const json state = game.State();
    ASSERT_EQ(state["scene"], "Practice");
    std::string asked = state["practice"]["question"];
    // Brings the practice question into the form that Question() gives, "7 x 8 = ?" to "7x8", so
    // that it can be looked up among the missed ones.
    asked.erase(std::remove(asked.begin(), asked.end(), ' '), asked.end());
    asked = asked.substr(0, asked.find('='));
    // Which of the three missed facts comes first is left open.
    EXPECT_NE(std::find(missed.begin(), missed.end(), asked), missed.end()) << asked;
}

}  // namespace
}  // namespace mathquiz::frontend
