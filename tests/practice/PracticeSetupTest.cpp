// The practice setup screen and the kept sets: reached from the main menu, it starts with
// the last set used, keeps every choice playable, keeps up to eight sets (between runs,
// in the practice document), chooses one again with one tap or removes it, shares the
// set's link, says why a link or file was refused, and starts the round it shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/Languages.h"
#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/FileDocument.h"
#include "platform/View.h"
#include "practice/PracticeBook.h"
#include "practice/PracticeRound.h"
#include "practice/PracticeSetup.h"
#include "scenes/SceneList.h"
#include "support/Frames.h"
#include "support/StoreFiles.h"

namespace mathquiz {
namespace {

// A host with a clipboard and, on request, an address like a page's.
class SharingHost : public platform::Host {
  public:
    // The setup asks the host for this when it shares. A test that leaves the address unset gets
    // the set's document shared, and one that fills it in gets a link.
    std::string PageAddress() const override { return address; }
    Shared ShareText(const std::string& text) override {
        // Keeps the text for the test to look at and reports a copy, which leads the screen to its
        // "copied to the clipboard" messages.
        shared = text;
        return Shared::Copied;
    }
    std::string address;
    std::string shared;
};

// Starts each test at the main menu with the whole scene list, in English because the tests
// compare English texts. The second and a half of frames lets the menu run before the first press.
struct PracticeSetupTest : ::testing::Test {
    PracticeSetupTest() : engine(scenes::BuildList()) {
        engine.SetHost(&host);
        platform::SetLanguage(engine.Settings(), kEnglish);
        engine.LoadSceneNow(scenes::kMainMenu);
        test::RunFor(engine, 1.5f);
    }
    // Presses the middle of the named object through the engine, as a finger would, and then runs
    // half a second so that the effects can be seen. A missing object gives false instead of a
    // crash. The object pointer is not used after the frames, since a press may replace the scene
    // it belongs to.
    bool Press(const std::string& name) {
        platform::GameObject* object = engine.Find(name);
        const bool pressed = object != nullptr && engine.Press(object->rect.Centre()).pressed;
        test::RunFor(engine, 0.5f);
        return pressed;
    }
    // Looks the component up afresh on each call, because loading a scene builds new objects. It
    // may be called only while the setup screen is open: elsewhere there is nothing to find and
    // the null pointer would be followed.
    PracticeSetup& setup() {
        return *engine.Find("Practice Controls")->GetComponent<PracticeSetup>();
    }
    std::string TextOf(const std::string& name) {
        const platform::GameObject* object = engine.Find(name);
        const auto* label = object ? object->GetComponent<platform::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }

    // Declared before the engine, which is given its address: members are destroyed in reverse
    // order, so the host outlives the engine.
    SharingHost host;
    platform::Engine engine;
};

TEST_F(PracticeSetupTest, TheMenuLeadsToTheSetupWhichStartsTheSetItShows) {
    ASSERT_TRUE(Press("Practice Button"));
    ASSERT_EQ(engine.ActiveSceneName(), "PracticeSetup");
    EXPECT_EQ(setup().set(), DefaultPracticeSet());
    EXPECT_EQ(TextOf("Practice Set Name"), "x 2, 5, 10 · 20 questions");
    // The last table, operation and shape stay chosen.
    for (const char* name : {"Operations x", "Shapes 7 x 8 = ?"}) {
        // Each of these is the only one chosen of its kind. The press is taken, but turning it off
        // would leave a set with no question to ask, so the set stays as it was.
        ASSERT_TRUE(Press(name));
        EXPECT_EQ(setup().set(), DefaultPracticeSet()) << name;
    }
    // The first two presses turn tables 2 and 5 off. The third meets the last table left and
    // changes nothing, which leaves 10 alone.
    ASSERT_TRUE(Press("Tables 2"));
    ASSERT_TRUE(Press("Tables 5"));
    ASSERT_TRUE(Press("Tables 10"));
    EXPECT_EQ(setup().set().tables, (std::vector<int>{10}));
    ASSERT_TRUE(Press("Tables 7"));
    ASSERT_TRUE(Press("Operations /"));
    ASSERT_TRUE(Press("Shapes 7 x ? = 56"));
    ASSERT_TRUE(Press("Answers Typed"));
    ASSERT_TRUE(Press("Time 10 s"));
    ASSERT_TRUE(Press("Length To 3 wrong"));
    // Table 7 was added after 10 but is named before it: the line shows the set's order and not
    // the order of the presses.
    EXPECT_EQ(TextOf("Practice Set Name"),
              "x / 7, 10 · missing numbers · typed · 10 s · to 3 wrong");
    EXPECT_TRUE(engine.Find("Tables 7 Ring"));  // a chosen option is ringed, not only coloured
    EXPECT_FALSE(engine.Find("Tables 2 Ring"));

    // A copy, because the setup screen and the set it holds are gone once the round starts.
    const PracticeSet chosen = setup().set();
    ASSERT_TRUE(Press("Start Practice Button"));
    // Gives the change of scene and the first question time to happen, on top of the half second
    // in Press.
    test::RunFor(engine, 1.0f);
    ASSERT_EQ(engine.ActiveSceneName(), "Practice");
    auto* round = engine.Find("Practice")->GetComponent<PracticeRound>();
    EXPECT_EQ(round->set(), chosen);
    EXPECT_TRUE(round->asking());
    // The last set used comes back.
    engine.LoadSceneNow(scenes::kPracticeSetup);
    engine.Frame(test::kFrame);
    // Nothing was kept by hand here: starting the round is what made the set the last one used.
    EXPECT_EQ(setup().set(), chosen);
}

TEST_F(PracticeSetupTest, UpToEightSetsAreKeptChosenAgainAndRemoved) {
    engine.LoadSceneNow(scenes::kPracticeSetup);
    engine.Frame(test::kFrame);
    // Tables 2, 5 and 10 are missing from this list because the default set has them chosen, and a
    // press would turn them off. Each press adds to what is there, so the sets grow: 0, 2, 5, 10,
    // then 0, 1, 2, 5, 10, and so on, all eight different.
    const char* tables[] = {"Tables 0", "Tables 1", "Tables 3", "Tables 4",
                            "Tables 6", "Tables 7", "Tables 8", "Tables 9"};
    for (const char* table : tables) {
        ASSERT_TRUE(Press(table));
        ASSERT_TRUE(Press("Keep Set Button"));
        EXPECT_EQ(TextOf("Practice Message"), "The set is kept.");
    }
    // Pressed while the book is full, so a repeat must not count as a ninth set. The size checked
    // below would show it if it did.
    ASSERT_TRUE(Press("Keep Set Button"));  // the same set again: still kept once
    ASSERT_TRUE(Press("Tables 11"));
    ASSERT_TRUE(Press("Keep Set Button"));
    EXPECT_EQ(TextOf("Practice Message"), "Up to 8 sets are kept: remove one first.");
    EXPECT_EQ(PracticeBookOf(engine).Kept().size(), 8u);

    ASSERT_TRUE(Press("Kept Sets Button"));
    EXPECT_EQ(TextOf("Kept Set 1 Text"), "x 0, 2, 5, 10 · 20 questions");
    // The rows are numbered by place and not by set: after the first goes, the second set moves up
    // to row 1 and row 8 disappears.
    ASSERT_TRUE(Press("Remove Kept Set 1"));
    EXPECT_EQ(PracticeBookOf(engine).Kept().size(), 7u);
    EXPECT_EQ(TextOf("Kept Set 1 Text"), "x 0, 1, 2, 5, 10 · 20 questions");
    EXPECT_FALSE(engine.Find("Kept Set 8"));
    ASSERT_TRUE(Press("Kept Set 1"));  // one tap: the set is chosen and the panel goes
    EXPECT_FALSE(engine.Find("Kept Sets Panel"));
    // The screen had tables 0 to 11 chosen before the tap. Choosing a kept set replaces that
    // choice and does not add to it.
    EXPECT_EQ(setup().set().tables, (std::vector<int>{0, 1, 2, 5, 10}));
}

TEST_F(PracticeSetupTest, ShareGivesTheDocumentOrThePagesLinkAndARefusalIsShown) {
    engine.LoadSceneNow(scenes::kPracticeSetup);
    engine.Frame(test::kFrame);
    ASSERT_TRUE(Press("Share Set Button"));
    EXPECT_EQ(host.shared, PracticeSetToText(DefaultPracticeSet()));
    EXPECT_EQ(TextOf("Practice Message"), "The set is copied to the clipboard.");
    // Set while the screen is already open, so the address has to be asked for at each share and
    // not once on loading.
    host.address = "https://example.org/game/";
    ASSERT_TRUE(Press("Share Set Button"));
    // The set travels in the fragment of the address. Base64url keeps the quotes, brackets and "+"
    // of the document out of the link.
    EXPECT_EQ(host.shared, "https://example.org/game/#practice=" +
                               Base64UrlEncode(PracticeSetToText(DefaultPracticeSet())));
    EXPECT_EQ(TextOf("Practice Message"), "The link is copied to the clipboard.");

    // The reason waits in the book until the setup screen next loads, which adds its own sentence
    // in front.
    PracticeBookOf(engine).Refused("\"tables\" must be a list");
    engine.LoadSceneNow(scenes::kPracticeSetup);
    engine.Frame(test::kFrame);
    EXPECT_EQ(TextOf("Practice Message"),
              "This practice set could not be opened: \"tables\" must be a list");
}

TEST_F(PracticeSetupTest, OnTheSmallestPhoneTheChoicesStandOnTwoPages) {
    engine.SetView(platform::ViewOfWindow(320, 568));
    engine.LoadSceneNow(scenes::kPracticeSetup);
    test::RunFor(engine, 0.5f);
    EXPECT_TRUE(engine.Find("Tables 7"));
    EXPECT_FALSE(engine.Find("Length 10"));
    EXPECT_EQ(TextOf("Page Button Text"), "More");
    ASSERT_TRUE(Press("Page Button"));
    // Pages count from 0, so this is the second.
    EXPECT_EQ(setup().page, 1);
    EXPECT_TRUE(engine.Find("Length 10"));
    EXPECT_FALSE(engine.Find("Tables 7"));
    EXPECT_FALSE(engine.Find("Tables 2 Ring"));  // a chosen option's ring goes with it
    // The second page too keeps every option inside the view and clear of the buttons.
    const platform::Rect start = engine.Find("Start Practice Button")->rect;
    for (const char* name : {"Shapes ? x 8 = 56", "Length To 3 wrong", "Time 30 s"}) {
        const platform::Rect r = engine.Find(name)->rect;
        // y grows downwards: the lower edge of an option may touch the upper edge of the start
        // button but not pass it.
        EXPECT_LE(r.y + r.h, start.y) << name;
        EXPECT_LE(r.x + r.w, engine.view().width) << name;
    }
    ASSERT_TRUE(Press("Length 10"));
    EXPECT_EQ(setup().set().length, 10);
    EXPECT_EQ(TextOf("Page Button Text"), "Numbers");
    ASSERT_TRUE(Press("Page Button"));
    EXPECT_TRUE(engine.Find("Tables 2 Ring"));
    // A large view shows every choice at once, and no page button.
    engine.SetView(platform::ViewOfWindow(540, 960));
    // The view changed without the scene being loaded again, so the open screen has to lay itself
    // out anew within this tenth of a second.
    test::RunFor(engine, 0.1f);
    EXPECT_TRUE(engine.Find("Tables 7"));
    EXPECT_TRUE(engine.Find("Length 10"));
    EXPECT_FALSE(engine.Find("Page Button"));
}

struct PracticeBookFileTest : test::StoreFileTest {
    PracticeBookFileTest() : StoreFileTest("practice.json") {}
    // Each call makes a new book on the same file, which stands for a new run of the game. The
    // folder is created first, and messages go to the fixture's log.
    std::unique_ptr<PracticeBook> Open() {
        std::filesystem::create_directories(file.parent_path());
        return std::make_unique<PracticeBook>(std::make_unique<platform::FileDocument>(
            file.string(), "practice sets", PracticeBook::kMaxSize, log));
    }
};

TEST_F(PracticeBookFileTest, TheLastAndKeptSetsAreKeptBetweenRunsAndADamagedFileSetAside) {
    PracticeSet set = DefaultPracticeSet();
    set.tables = {7};
    set.typed = true;
    {
        // The block ends the first book's life before the next one opens, so what the second shows
        // can only come from the file.
        auto book = Open();
        book->Use(set);
        EXPECT_TRUE(book->Keep(set));
        EXPECT_TRUE(book->Keep(DefaultPracticeSet()));
    }
    {
        auto book = Open();
        EXPECT_EQ(book->Last(), set);
        // Kept sets come back in the order in which they were kept.
        EXPECT_EQ(book->Kept(), (std::vector<PracticeSet>{set, DefaultPracticeSet()}));
    }
    // Table 99 is out of range. One bad field costs the whole document, so the kept sets are empty
    // as well and the last set is the default one.
    test::WriteFile(file, R"({"last":{"tables":[99]}})");
    auto book = Open();
    EXPECT_EQ(book->Last(), DefaultPracticeSet());
    EXPECT_TRUE(book->Kept().empty());
    EXPECT_NE(log.str().find("\"tables\""), std::string::npos) << log.str();
    // The book can still be written out after the refusal.
    EXPECT_NE(book->ToText(), "");
}

}  // namespace
}  // namespace mathquiz
