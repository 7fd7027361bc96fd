// The headless driver's protocol, driven in-process on small screens of its own: one
// answer per command, errors that name the problem and leave the game alone, loads,
// the frame count of an advance, presses through hit testing, the state with its
// objects, game fields and drained events, the settings, and the end of a run.

#include "frontend/headless/HeadlessDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frontend/headless/HeadlessHost.h"
#include "menus/Languages.h"
#include "platform/Controls.h"
#include "platform/FileSettingsStore.h"
#include "quiz/TestingQuestions.h"
#include "scenes/SceneList.h"

namespace mathquiz::frontend {
namespace {

using ::testing::HasSubstr;

// Keeps the real duration of every frame it sees.
class FrameRecorder : public platform::Component {
  public:
    void Update(float) override { frames.push_back(engine().UnscaledDeltaTime()); }
    std::vector<float> frames;
};

// Keeps its object alive across loads, as the game's music object does.
class KeepAlive : public platform::Component {
  public:
    void Awake() override { engine().DontDestroyOnLoad(gameObject()); }
};

// Quits the game after half a second of game time.
class Quitter : public platform::Component {
  public:
    void Update(float dt) override {
        waited += dt;
        if (waited >= 0.5f && !engine().quitRequested()) {
            engine().Quit();
        }
    }
    float waited = 0.0f;
};

platform::Button& AddButton(platform::Engine& engine, const std::string& name, platform::Rect rect,
                            std::function<void()> onClick) {
    platform::GameObject& object = engine.CreateObject(name);
    object.rect = rect;
    object.AddComponent<platform::Image>();
    auto& button = object.AddComponent<platform::Button>();
    button.onClick = std::move(onClick);
    return button;
}

// "Board": buttons that emit events, one switched off, one covered by an image, one
// hidden, a label, and a kept-alive object. "Play": a hidden quiz object with a few of
// its references wired.
std::vector<platform::SceneDefinition> Screens() {
    return {
        {"Board",
         [](platform::Engine& e) {
             AddButton(e, "Sound Button", {0, 0, 100, 100},
                       [&e] { e.Emit(platform::Event::Kind::Sound, "click"); });
             AddButton(e, "Url Button", {100, 0, 100, 100},
                       [&e] { e.OpenUrl("https://example.org/"); });
             AddButton(e, "Exit Button", {200, 0, 100, 100}, [&e] { e.Quit(); });
             AddButton(e, "Off Button", {300, 0, 100, 100}, [] {}).SetInteractable(false);
             AddButton(e, "Covered Button", {400, 0, 100, 100}, [] {});
             platform::GameObject& cover = e.CreateObject("Cover");
             cover.rect = {400, 0, 100, 100};
             cover.AddComponent<platform::Image>();
             AddButton(e, "Hidden Button", {500, 0, 100, 100}, [] {}).gameObject().SetActive(false);
             e.CreateObject("Caption").AddComponent<platform::Label>().SetText("Çarpma");
             platform::GameObject& music = e.CreateObject("Music");
             music.AddComponent<FrameRecorder>();
             music.AddComponent<KeepAlive>();
         }},
        {"Play",
         [](platform::Engine& e) {
             platform::GameObject& quiz = e.CreateObject("Quiz");
             auto& controller = quiz.AddComponent<TestingQuestions>();
             platform::GameObject& question = quiz.CreateChild("Question");
             controller.RandomQuestion = &question.AddComponent<platform::Label>();
             controller.RandomQuestion->SetText("3 + 4 = ?");
             controller.Guesses[0] = controller.RandomQuestion;
             platform::GameObject& guess = quiz.CreateChild("Guess 1");
             controller.Guess1 = &guess.AddComponent<platform::Button>();
             controller.Guess1->SetInteractable(false);
             platform::GameObject& over = quiz.CreateChild("Game Over");
             over.SetActive(false);
             controller.GameOverUI = &over;
             controller.OriginalCanvas = &question;
             quiz.SetActive(false);
         }},
        {"Closing", [](platform::Engine& e) { e.CreateObject("Door").AddComponent<Quitter>(); }},
    };
}

struct DriverTest : ::testing::Test {
    DriverTest() : engine(Screens()), driver(engine) {
        engine.SetHost(&host);
        engine.LoadSceneNow(0);
    }

    nlohmann::json Send(const std::string& line) {
        // Parsed back from text, so the tests see what a client reads.
        return nlohmann::json::parse(driver.Handle(line).dump());
    }

    HeadlessHost host;
    platform::Engine engine;
    Driver driver;
};

TEST_F(DriverTest, BadCommandsNameTheProblemAndLeaveTheGameAlone) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"not json", "malformed JSON"},
        {R"({"cmd":"state")", "malformed JSON"},
        {"[1,2]", "must be a JSON object"},
        {"{}", R"(missing "cmd")"},
        {R"({"cmd":5})", R"("cmd" must be a string)"},
        {R"({"cmd":"dance"})", R"(unknown command "dance")"},
        {R"({"cmd":"load"})", R"(either "scene" or "index")"},
        {R"({"cmd":"load","scene":"Board","index":0})", R"(either "scene" or "index")"},
        {R"({"cmd":"load","scene":"board"})", R"(unknown scene "board")"},
        {R"({"cmd":"load","scene":3})", R"("scene" must be a string)"},
        {R"({"cmd":"load","index":3})", "no scene at index 3 (0 to 2)"},
        {R"({"cmd":"load","index":-1})", "no scene at index -1"},
        {R"({"cmd":"load","index":1.5})", R"("index" must be a 32-bit integer)"},
        {R"({"cmd":"load","index":"1"})", R"("index" must be a 32-bit integer)"},
        {R"({"cmd":"advance"})", R"(missing "seconds")"},
        {R"({"cmd":"advance","seconds":"1"})", R"("seconds" must be a number)"},
        {R"({"cmd":"advance","seconds":-1})", R"("seconds" must be a number from 0 to 1000000000)"},
        {R"({"cmd":"advance","seconds":1,"fps":0})", R"("fps" must be above 0)"},
        {R"({"cmd":"advance","seconds":1,"fps":-60})", R"("fps" must be a number from 0 to 10000)"},
        {R"({"cmd":"advance","seconds":1,"fps":true})", R"("fps" must be a number)"},
        {R"({"cmd":"advance","seconds":1e8})", "advance of 6000000000 frames is more than 1000000"},
        // Numbers beyond a double, anywhere in a command, known or not.
        {R"({"cmd":"advance","seconds":1e400})", "malformed JSON: number overflow"},
        {R"({"cmd":"advance","seconds":1,"fps":-1e400})", "malformed JSON: number overflow"},
        {R"({"cmd":"dance","steps":[1e999]})", "malformed JSON: number overflow"},
        {R"({"cmd":"state","extra":1e400})", "malformed JSON: number overflow"},
        // Numbers a double holds but no frame count or float does.
        {R"({"cmd":"advance","seconds":1e300})", R"("seconds" must be a number from 0 to)"},
        {R"({"cmd":"advance","seconds":1e39,"fps":1e-39})", R"("seconds" must be a number)"},
        {R"({"cmd":"advance","seconds":1e9,"fps":1e4})", "frames is more than 1000000"},
        {R"({"cmd":"advance","seconds":1,"fps":1e300})", R"("fps" must be a number from 0 to)"},
        {R"({"cmd":"tap","x":1e300,"y":0})", R"("x" must be a number from -100000 to 100000)"},
        {R"({"cmd":"tap","x":0,"y":-1e39})", R"("y" must be a number from -100000 to 100000)"},
        {R"({"cmd":"load","index":1e300})", R"("index" must be a 32-bit integer)"},
        {R"({"cmd":"load","index":18446744073709551615})", R"("index" must be a 32-bit integer)"},
        {R"({"cmd":"set","key":"k","int":-9223372036854775809})", R"("int" must be a 32-bit)"},
        {R"({"cmd":"press"})", R"(missing "object")"},
        {R"({"cmd":"press","object":"Hidden Button"})", R"(no shown object named "Hidden Button")"},
        {R"({"cmd":"press","object":"Nothing"})", R"(no shown object named "Nothing")"},
        {R"({"cmd":"hold","object":"Nothing","seconds":1})", R"(no shown object named "Nothing")"},
        {R"({"cmd":"hold","object":"Sound Button"})", R"(missing "seconds")"},
        {R"({"cmd":"tap","x":1})", R"(missing "y")"},
        {R"({"cmd":"tap","x":"1","y":2})", R"("x" must be a number)"},
        {R"({"cmd":"get"})", R"(missing "key")"},
        {R"({"cmd":"get","key":null})", R"("key" must be a string)"},
        {R"({"cmd":"set","key":"k"})", R"(either "int" or "string")"},
        {R"({"cmd":"set","key":"k","int":1,"string":"a"})", R"(either "int" or "string")"},
        {R"({"cmd":"set","key":"k","int":4294967296})", R"("int" must be a 32-bit integer)"},
        {R"({"cmd":"set","key":"k","int":2.5})", R"("int" must be a 32-bit integer)"},
        {R"({"cmd":"set","key":"k","string":3})", R"("string" must be a string)"},
        // The file system would stop at the NUL and write another file than was named.
        {R"({"cmd":"screenshot","path":"/tmp/shot.png\u0000.txt"})", "must not hold a NUL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto answer = Send(c.line);
        EXPECT_EQ(answer, (nlohmann::json{{"ok", false}, {"error", answer.value("error", "")}}));
        EXPECT_THAT(answer.value("error", ""), HasSubstr(c.error));
    }
    EXPECT_EQ(engine.ActiveSceneName(), "Board");
    EXPECT_EQ(engine.FrameCount(), 0u);
    EXPECT_FALSE(engine.Settings().HasKey("k"));
    EXPECT_FALSE(driver.finished());
}

TEST_F(DriverTest, LoadByNameOrIndexRunsNoFrame) {
    EXPECT_EQ(Send(R"({"cmd":"load","scene":"Play"})"),
              (nlohmann::json{{"ok", true}, {"scene", "Play"}, {"index", 1}}));
    EXPECT_EQ(engine.ActiveSceneName(), "Play");
    EXPECT_EQ(Send(R"({"cmd":"load","index":0})"),
              (nlohmann::json{{"ok", true}, {"scene", "Board"}, {"index", 0}}));
    EXPECT_EQ(engine.ActiveSceneName(), "Board");
    EXPECT_EQ(engine.FrameCount(), 0u);
}

TEST_F(DriverTest, AdvanceRunsTheRoundedNumberOfFramesOfOneOverFps) {
    // The clock counts frames: each stretch at one rate adds frames / fps.
    struct Case {
        const char* line;
        std::size_t frames;
        float frameSeconds;
        const char* time;  // as the answer writes it
    };
    const Case cases[] = {
        {R"({"cmd":"advance","seconds":1})", 60, 1 / 60.0f, "1.0"},
        {R"({"cmd":"advance","seconds":1.1})", 66, 1 / 60.0f, "2.1"},
        {R"({"cmd":"advance","seconds":0.5,"fps":30})", 15, 1 / 30.0f, "2.6"},
        {R"({"cmd":"advance","seconds":0.05})", 3, 1 / 60.0f, "2.65"},
        {R"({"cmd":"advance","seconds":0.008})", 0, 0.0f, "2.65"},
        {R"({"cmd":"advance","seconds":0})", 0, 0.0f, "2.65"},
        // A frame is never longer than the window's longest, and counts as long as it is.
        {R"({"cmd":"advance","seconds":1e8,"fps":1e-8})", 1, platform::kLongestFrame, "2.9"},
        {R"({"cmd":"advance","seconds":1,"fps":2})", 2, platform::kLongestFrame, "3.4"},
        {R"({"cmd":"advance","seconds":0.1})", 6, 1 / 60.0f, "3.5"},
    };
    auto& recorder = *engine.Find("Music")->GetComponent<FrameRecorder>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        recorder.frames.clear();
        const auto answer = Send(c.line);
        ASSERT_EQ(recorder.frames.size(), c.frames);
        for (float seconds : recorder.frames) {
            EXPECT_FLOAT_EQ(seconds, c.frameSeconds);
        }
        EXPECT_EQ(driver.Handle(R"({"cmd":"state"})")["time"].dump(), c.time);
        EXPECT_EQ(answer, (nlohmann::json{{"ok", true}, {"time", std::stod(c.time)}}));
    }
    // The engine's own clock adds up float frame lengths and drifts from the count.
    EXPECT_NEAR(engine.RealTime(), 3.5, 1e-5);
}

TEST_F(DriverTest, PressAndTapGoThroughHitTesting) {
    struct Case {
        const char* line;
        nlohmann::json hit;
        bool pressed;
    };
    const Case cases[] = {
        {R"({"cmd":"press","object":"Sound Button"})", "Sound Button", true},
        {R"({"cmd":"press","object":"Off Button"})", "Off Button", false},
        {R"({"cmd":"press","object":"Covered Button"})", "Cover", false},
        {R"({"cmd":"tap","x":50,"y":50})", "Sound Button", true},
        {R"({"cmd":"tap","x":550.5,"y":50})", nullptr, false},  // the hidden button
        {R"({"cmd":"tap","x":-5,"y":-5})", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Send(c.line),
                  (nlohmann::json{{"ok", true}, {"hit", c.hit}, {"pressed", c.pressed}}));
    }
    EXPECT_EQ(engine.FrameCount(), 0u);  // delivered at once, between frames
}

TEST_F(DriverTest, StateListsSceneObjectsThenKeptOnesAndDrainsTheEvents) {
    Send(R"({"cmd":"advance","seconds":0.5})");
    Send(R"({"cmd":"press","object":"Sound Button"})");
    Send(R"({"cmd":"press","object":"Url Button"})");
    auto state = Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["scene"], "Board");
    EXPECT_EQ(state["index"], 0);
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_EQ(state["time"], 0.5);
    EXPECT_FALSE(state.contains("game"));
    const nlohmann::json objects = nlohmann::json::parse(R"([
        {"name":"Sound Button","shown":true,"rect":[0,0,100,100],"interactable":true},
        {"name":"Url Button","shown":true,"rect":[100,0,100,100],"interactable":true},
        {"name":"Exit Button","shown":true,"rect":[200,0,100,100],"interactable":true},
        {"name":"Off Button","shown":true,"rect":[300,0,100,100],"interactable":false},
        {"name":"Covered Button","shown":true,"rect":[400,0,100,100],"interactable":true},
        {"name":"Cover","shown":true,"rect":[400,0,100,100]},
        {"name":"Hidden Button","shown":false,"rect":[500,0,100,100],"interactable":true},
        {"name":"Caption","shown":true,"rect":[0,0,0,0],"text":"Çarpma"},
        {"name":"Music","shown":true,"rect":[0,0,0,0]}])");
    EXPECT_EQ(state["objects"], objects);
    const double t = 0.5;  // the presses came after 30 frames
    EXPECT_EQ(state["events"],
              (nlohmann::json{
                  {{"event", "load"}, {"index", 0}, {"time", 0.0}},
                  {{"event", "sound"}, {"clip", "click"}, {"time", t}},
                  {{"event", "open-url"}, {"url", "https://example.org/"}, {"time", t}},
              }));
    EXPECT_EQ(host.openedUrls, std::vector<std::string>{"https://example.org/"});

    EXPECT_EQ(Send(R"({"cmd":"state"})")["events"], nlohmann::json::array());

    // A new scene: its own objects first, then the kept-alive one.
    Send(R"({"cmd":"load","scene":"Play"})");
    state = Send(R"({"cmd":"state"})");
    std::vector<std::string> names;
    for (const auto& object : state["objects"]) {
        names.push_back(object["name"]);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Quiz", "Question", "Guess 1", "Game Over", "Music"}));
    EXPECT_EQ(state["events"], (nlohmann::json{{{"event", "load"}, {"index", 1}, {"time", 0.5}}}));
}

// A rect is where the object is drawn: its ancestors' animation scales about their
// centre and moves them, so a test that taps the middle of a rect taps what it sees.
TEST_F(DriverTest, RectsFollowTheAnimationOfTheObjectAndItsAncestors) {
    platform::GameObject& cover = *engine.Find("Cover");
    platform::GameObject& child = cover.CreateChild("Badge");
    child.rect = {420, 20, 20, 40};
    cover.animScale = 0.5f;
    cover.animOffset = {10, -5};
    auto rectOf = [](const nlohmann::json& state, const std::string& name) {
        for (const auto& object : state["objects"]) {
            if (object["name"] == name) {
                return object["rect"];
            }
        }
        return nlohmann::json();
    };
    const auto state = Send(R"({"cmd":"state"})");
    // Cover: centre (450, 50); half its size about there, then 10 right and 5 up.
    EXPECT_EQ(rectOf(state, "Cover"), nlohmann::json::parse("[435,20,50,50]"));
    // Badge: (420, 20) is 30 left of and 30 above that centre: 15 and 15 after halving.
    EXPECT_EQ(rectOf(state, "Badge"), nlohmann::json::parse("[445,30,10,20]"));
}

TEST_F(DriverTest, GameHoldsEveryFieldOfAHiddenQuizObjectByName) {
    Send(R"({"cmd":"load","scene":"Play"})");
    const auto game = Send(R"({"cmd":"state"})")["game"];
    ASSERT_TRUE(game.is_object());
    EXPECT_EQ(game["RandomQuestion"], "3 + 4 = ?");
    EXPECT_EQ(game["Guesses"], nlohmann::json::parse(R"(["3 + 4 = ?",null,null,null])"));
    EXPECT_EQ(game["Guess1"], nlohmann::json::parse(R"({"interactable":false})"));
    EXPECT_EQ(game["Guess2"], nullptr);
    EXPECT_EQ(game["GameOverUI"], nlohmann::json::parse(R"({"shown":false})"));
    // Shown by itself, hidden with its quiz object: shown in hierarchy counts.
    EXPECT_EQ(game["OriginalCanvas"], nlohmann::json::parse(R"({"shown":false})"));
    EXPECT_EQ(game["TimeLeft"], 11.7);
    EXPECT_EQ(game["duelTimeLeft"], 64.7);
    EXPECT_EQ(game["FourNumInOneList"], nlohmann::json::parse("[0,1,2,3]"));
    EXPECT_EQ(game["FactorList"].size(), 50u);
    EXPECT_EQ(game["FixedVariableFactor"], 1);
    EXPECT_EQ(game["CheckScene"], "Play");
}

TEST_F(DriverTest, SettingsRoundTripWithTheirTypes) {
    EXPECT_EQ(Send(R"({"cmd":"get","key":"isSoundOn"})"),
              (nlohmann::json{{"ok", true}, {"value", nullptr}}));
    EXPECT_EQ(Send(R"({"cmd":"set","key":"isSoundOn","int":1})"), (nlohmann::json{{"ok", true}}));
    EXPECT_EQ(Send(R"({"cmd":"get","key":"isSoundOn"})")["value"], 1);
    EXPECT_EQ(engine.Settings().GetInt("isSoundOn"), 1);
    Send(R"({"cmd":"set","key":"language","string":"Türkçe"})");
    EXPECT_EQ(Send(R"({"cmd":"get","key":"language"})")["value"], "Türkçe");
    // An empty string stays a string, and a key may change its type.
    Send(R"({"cmd":"set","key":"isSoundOn","string":""})");
    EXPECT_EQ(Send(R"({"cmd":"get","key":"isSoundOn"})")["value"], "");
    Send(R"({"cmd":"set","key":"isSoundOn","int":-2147483648})");
    EXPECT_EQ(Send(R"({"cmd":"get","key":"isSoundOn"})")["value"], -2147483648LL);
}

// The settings file never holds more than its reader takes: a value that would make it
// larger is refused with an error answer, and the next start reads the file as it was.
TEST(DriverSettingsFileTest, AValueTheFileCouldNotHoldIsRefused) {
    const std::string path =
        ::testing::TempDir() + "mathquiz-driver-settings-" + std::to_string(::getpid()) + ".json";
    std::remove(path.c_str());
    std::ostringstream diagnostics;
    {
        platform::FileSettingsStore settings(path, diagnostics);
        platform::Engine engine(Screens());
        engine.SetSettings(settings);
        engine.LoadSceneNow(0);
        Driver driver(engine);
        const std::string huge(70 * 1024, 'x');
        const auto refused = nlohmann::json::parse(
            driver.Handle(R"({"cmd":"set","key":"twitterUrl","string":")" + huge + R"("})").dump());
        EXPECT_EQ(refused["ok"], false);
        EXPECT_THAT(refused["error"].get<std::string>(), HasSubstr("64 KiB"));
        EXPECT_EQ(driver.Handle(R"({"cmd":"get","key":"twitterUrl"})")["value"], nullptr);
        EXPECT_EQ(driver.Handle(R"({"cmd":"set","key":"isMusicOn","int":0})")["ok"], true);
    }
    platform::FileSettingsStore again(path, diagnostics);
    EXPECT_EQ(again.GetInt("isMusicOn"), 0);
    EXPECT_TRUE(again.HasKey("isMusicOn"));
    EXPECT_EQ(diagnostics.str(), "");
    std::remove(path.c_str());
}

TEST_F(DriverTest, QuitCommandAndTheGamesOwnQuitEndTheRun) {
    EXPECT_EQ(Send(R"({"cmd":"quit"})"), (nlohmann::json{{"ok", true}}));
    EXPECT_TRUE(driver.finished());

    platform::Engine other(Screens());
    HeadlessHost otherHost;
    other.SetHost(&otherHost);
    other.LoadSceneNow(0);
    Driver game(other);
    EXPECT_EQ(game.Handle(R"({"cmd":"press","object":"Exit Button"})")["pressed"], true);
    EXPECT_TRUE(game.finished());
    EXPECT_TRUE(otherHost.quitAsked);
    EXPECT_EQ(game.Handle(R"({"cmd":"state"})")["events"].back()["event"], "quit");

    // A quit during an advance runs no frame after it.
    platform::Engine closingEngine(Screens());
    closingEngine.SetHost(&otherHost);
    closingEngine.LoadSceneNow(2);
    Driver closing(closingEngine);
    EXPECT_EQ(closing.Handle(R"({"cmd":"advance","seconds":5})")["ok"], true);
    EXPECT_TRUE(closing.finished());
    EXPECT_EQ(closingEngine.FrameCount(), 30u);
}

TEST_F(DriverTest, ScreenshotGoesThroughTheFunctionItIsHanded) {
    // Without one the command is refused and nothing is written.
    EXPECT_THAT(Send(R"({"cmd":"screenshot","path":"shot.png"})")["error"].get<std::string>(),
                HasSubstr("cannot take screenshots"));

    std::vector<std::string> asked;
    Driver drawing(engine, [&](const platform::Engine& seen, const std::string& path,
                               std::string& error, const PointerLook& /*look*/, int, int) {
        EXPECT_EQ(&seen, &engine);
        asked.push_back(path);
        if (path.starts_with("/nowhere/")) {
            error = "cannot write " + path;
            return false;
        }
        return true;
    });
    const auto send = [&drawing](const char* line) {
        return nlohmann::json::parse(drawing.Handle(line).dump());
    };
    EXPECT_EQ(send(R"({"cmd":"screenshot","path":"a b/ş.png"})"),
              (nlohmann::json{{"ok", true}, {"path", "a b/ş.png"}}));
    EXPECT_EQ(send(R"({"cmd":"screenshot","path":"/nowhere/x.png"})"),
              (nlohmann::json{{"ok", false}, {"error", "cannot write /nowhere/x.png"}}));
    EXPECT_EQ(send(R"({"cmd":"screenshot","path":7})")["ok"], false);
    EXPECT_EQ(asked, (std::vector<std::string>{"a b/ş.png", "/nowhere/x.png"}));
}

// The key command goes through the keyboard the window uses: on the game's own screens a
// key presses only what the player sees, and a tap hides the focus ring.
TEST(DriverKeyTest, KeysPressWhatIsSeenAndMoveTheRing) {
    platform::Engine engine(scenes::BuildList());
    platform::SetLanguage(engine.Settings(), mathquiz::kEnglish);
    engine.LoadSceneNow(engine.IndexOfScene("EasySubtraction"));
    std::vector<std::string> ringed;
    Driver driver(engine, [&](const platform::Engine&, const std::string&, std::string&,
                              const PointerLook& look, int, int) {
        ringed.push_back(look.focused != nullptr ? look.focused->name : "");
        return true;
    });
    const auto send = [&driver](const std::string& line) {
        return nlohmann::json::parse(driver.Handle(line).dump());
    };
    const auto key = [&send](const char* name) {
        return send(std::string(R"({"cmd":"key","key":")") + name + R"("})");
    };
    using nlohmann::json;
    send(R"({"cmd":"advance","seconds":1.5})");
    EXPECT_EQ(key("Escape"), (json{{"ok", true}, {"pressed", "Pause Button"}, {"focus", nullptr}}));
    // The answer keys' buttons lie under the pause panel: nothing happens.
    for (const char* name : {"1", "2", "3", "4", "P"}) {
        EXPECT_EQ(key(name)["pressed"], nullptr) << name;
    }
    EXPECT_EQ(engine.timeScale(), 0.0f);
    EXPECT_EQ(key("Tab")["focus"], "Resume Button");
    EXPECT_EQ(key("Down")["focus"], "Restart Button");
    send(R"({"cmd":"screenshot","path":"ring.png"})");
    EXPECT_EQ(key("Escape")["pressed"], "Resume Button");
    EXPECT_EQ(engine.timeScale(), 1.0f);
    send(R"({"cmd":"press","object":"Pause Button"})");  // a tap: the ring goes
    send(R"({"cmd":"screenshot","path":"no-ring.png"})");
    EXPECT_EQ(ringed, (std::vector<std::string>{"Restart Button", ""}));

    const json unknown = key("F5");
    EXPECT_EQ(unknown["ok"], false);
    EXPECT_THAT(unknown["error"].get<std::string>(), HasSubstr("unknown key \"F5\""));
    EXPECT_EQ(send(R"({"cmd":"key","key":1})")["ok"], false);
    EXPECT_EQ(send(R"({"cmd":"key"})")["ok"], false);
}

// The answers of a run, one JSON object per line of its output.
std::vector<nlohmann::json> AnswerLines(const std::string& output) {
    std::vector<nlohmann::json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(nlohmann::json::parse(line));
    }
    return answers;
}

TEST(RunHeadlessTest, AnswersEachCommandOnOneLineAndStopsAtQuit) {
    std::istringstream in(
        "{\"cmd\":\"get\",\"key\":\"x\"}\n"
        "\n"
        "   \r\n"
        "oops\n"
        "{\"cmd\":\"load\",\"scene\":\"EasyAddition\"}\r\n"
        "{\"cmd\":\"quit\"}\n"
        "{\"cmd\":\"state\"}\n");
    std::ostringstream out;
    EXPECT_EQ(RunHeadless(Options{.seed = 1, .settingsPath = {}, .screenshot = {}, .practice = {}},
                          in, out),
              0);
    const std::vector<nlohmann::json> answers = AnswerLines(out.str());
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], (nlohmann::json{{"ok", true}, {"value", nullptr}}));
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[2], (nlohmann::json{{"ok", true}, {"scene", "EasyAddition"}, {"index", 3}}));
    EXPECT_EQ(answers[3], (nlohmann::json{{"ok", true}}));
}

TEST(RunHeadlessTest, ALineOverTheLimitIsAnsweredWithAnErrorAndTheRunGoesOn) {
    const std::string get = R"({"cmd":"get","key":"x"})";
    const std::string atLimit = get + std::string(kMaxLineBytes - get.size(), ' ');
    const std::string overLimit =
        R"({"cmd":"get","key":")" + std::string(kMaxLineBytes, 'x') + R"("})";
    // Half a million bytes of keys: looked up by hash, not one by one.
    std::string manyKeys = "{";
    for (int i = 0; i < 50'000; ++i) {
        manyKeys += "\"k" + std::to_string(i) + "\":0,";
    }
    manyKeys += R"("cmd":"get","key":"y"})";
    std::istringstream in(atLimit + "\n" + overLimit + "\n" + std::string(kMaxLineBytes + 10, ' ') +
                          "\n" + manyKeys + "\n" +
                          overLimit);  // the last, with no newline after it
    std::ostringstream out;
    EXPECT_EQ(RunHeadless(Options{.seed = 1, .settingsPath = {}, .screenshot = {}, .practice = {}},
                          in, out),
              0);
    const std::vector<nlohmann::json> answers = AnswerLines(out.str());
    const nlohmann::json tooLong = {{"ok", false},
                                    {"error", "line longer than 1048576 bytes (1 MiB), not read"}};
    const nlohmann::json absent = {{"ok", true}, {"value", nullptr}};
    EXPECT_EQ(answers, (std::vector<nlohmann::json>{absent, tooLong, absent, tooLong}));
}

}  // namespace
}  // namespace mathquiz::frontend

namespace mathquiz::frontend {
namespace {

// The driver's window: its size in pixels (two per CSS px) sets the view the screens are
// laid out in, the state reports the view and what is drawn turned, and a screenshot has
// the window's size.
TEST(DriverViewTest, ResizeLaysTheGameOutForTheWindowAndTheStateReportsIt) {
    platform::Engine engine(scenes::BuildList());
    engine.LoadSceneNow(engine.IndexOfScene("EasyMathDuel"));
    std::vector<std::pair<int, int>> shots;
    Driver driver(engine, [&](const platform::Engine&, const std::string&, std::string&,
                              const PointerLook&, int width, int height) {
        shots.emplace_back(width, height);
        return true;
    });
    const auto send = [&driver](const std::string& line) {
        return nlohmann::json::parse(driver.Handle(line).dump());
    };
    const auto object = [](const nlohmann::json& state, const std::string& name) {
        for (const auto& o : state["objects"]) {
            if (o["name"] == name) {
                return o;
            }
        }
        return nlohmann::json();
    };
    nlohmann::json state = send(R"({"cmd":"state"})");
    EXPECT_EQ(state["view"], (nlohmann::json{{"width", 1080}, {"height", 1920}}));
    EXPECT_EQ(object(state, "Guess 2-1")["turn"], 180);
    EXPECT_FALSE(object(state, "Guess 1-1").contains("turn"));

    // A phone held sideways, at two pixels per CSS px.
    EXPECT_EQ(send(R"({"cmd":"resize","width":1688,"height":780})"),
              (nlohmann::json{{"ok", true}, {"view", {{"width", 1688}, {"height", 780}}}}));
    state = send(R"({"cmd":"state"})");
    EXPECT_EQ(state["view"], (nlohmann::json{{"width", 1688}, {"height", 780}}));
    const auto rect = object(state, "Guess 1-1")["rect"];
    EXPECT_LE(rect[1].get<double>() + rect[3].get<double>(), 780.0);
    EXPECT_GE(rect[1].get<double>(), 390.0);  // in the near half
    // A large screen: the short side stays 1080 units, the picture has the window's size.
    EXPECT_EQ(send(R"({"cmd":"resize","width":5120,"height":3200})")["view"],
              (nlohmann::json{{"width", 1728}, {"height", 1080}}));
    send(R"({"cmd":"screenshot","path":"a.png"})");
    EXPECT_EQ(shots, (std::vector<std::pair<int, int>>{{5120, 3200}}));

    for (const char* bad :
         {R"({"cmd":"resize","width":0,"height":100})",
          R"({"cmd":"resize","width":100,"height":8193})",
          R"({"cmd":"resize","width":"100","height":100})", R"({"cmd":"resize","width":100})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(send(bad)["ok"], false);
        EXPECT_EQ(engine.view().width, 1728.0f);
    }
}

}  // namespace
}  // namespace mathquiz::frontend
