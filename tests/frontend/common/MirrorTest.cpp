// The screen reader's mirror of a screen: what it names, in which order, and that it
// holds exactly the buttons a press can reach.

#include "frontend/common/Mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/common/Keyboard.h"
#include "frontend/common/Letterbox.h"
#include "support/PlayFixture.h"

namespace mathquiz::frontend {
namespace {

class MirrorTest : public test::PlayFixture {
  protected:
    // In canvas units: an output of one pixel a unit.
    Mirror Now() const { return MirrorOf(engine, Letterbox{}); }

    // "B:name" for a button, "T:name" for a text, in the mirror's order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const MirrorItem& item : Now().items) {
            names.push_back((item.kind == MirrorItem::Kind::Button ? "B:" : "T:") + item.name);
        }
        return names;
    }
    bool Has(const std::string& name) const {
        const auto names = Names();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    std::string Dump() const {
        std::string out;
        for (const auto& n : Names()) {
            out += n + " | ";
        }
        return out;
    }
};

// On every screen, after its entrance: the mirror's buttons are exactly those a press
// reaches (the keyboard's focus order), and everything has words.
TEST_F(MirrorTest, EveryScreenMirrorsTheButtonsAPressReachesInReadingOrder) {
    for (const char* language : {"English", "Turkish"}) {
        for (int index = 0; index < engine.SceneCount(); ++index) {
            const std::string& scene = engine.SceneName(index);
            SCOPED_TRACE(scene + " in " + language);
            Load(scene, language);
            Run(5.0f);  // past every entrance, a duel's countdown included
            std::vector<std::string> reached;
            for (const platform::GameObject* button : Keyboard::Focusable(engine)) {
                reached.push_back(button->name);
            }
            std::vector<std::string> mirrored;
            for (const MirrorItem& item : Now().items) {
                EXPECT_FALSE(item.name.empty()) << item.object;
                EXPECT_EQ(item.name.find("<sprite"), std::string::npos) << item.name;
                EXPECT_GT(item.rect.w, 0.0f) << item.object;
                if (item.kind == MirrorItem::Kind::Button) {
                    mirrored.push_back(item.object);
                }
            }
            EXPECT_EQ(mirrored, reached) << Dump();
        }
    }
}

struct PlayNames {
    const char* language;
    const char* pause;
    const char* answer;  // the words before each answer's figure
    const char* pass;
};

class MirrorPlayTest : public MirrorTest, public ::testing::WithParamInterface<PlayNames> {};

// The pause button by its role, each answer with its figure, the question with its
// operator as a screen reader says it; after an answer its mark in words.
TEST_P(MirrorPlayTest, AQuestionScreenNamesItsButtonsAndTexts) {
    const PlayNames& p = GetParam();
    Load("EasyMultiplication", p.language);
    Run(1.2f);
    const std::string question = q().RandomQuestion->text();
    std::string readable = question.substr(0, question.find(" x ")) + " × " +
                           question.substr(question.find(" x ") + 3);
    readable = readable.substr(0, readable.find(" =")) + " = ?";
    EXPECT_TRUE(Has("T:" + readable)) << Dump();
    EXPECT_TRUE(Has(std::string("B:") + p.pause)) << Dump();
    EXPECT_TRUE(Has(std::string("B:") + p.pass)) << Dump();
    for (const platform::Label* label : q().Guesses) {
        EXPECT_TRUE(Has(std::string("B:") + p.answer + label->text())) << Dump();
    }
    // The answers read in the order they stand in, left to right by rows.
    std::vector<std::string> answers;
    for (const MirrorItem& item : Now().items) {
        if (item.object.rfind("Guess ", 0) == 0) {
            answers.push_back(item.object);
        }
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"Guess 1", "Guess 2", "Guess 3", "Guess 4"}));

    ASSERT_TRUE(Press(RightButton()));
    Frames(1);
    const bool turkish = std::string(p.language) == "Turkish";
    const auto names = Names();
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        return n.rfind("T:", 0) == 0 && n.ends_with(turkish ? "(doğru)" : "(right)");
    })) << Dump();
    // Between questions the answers stay in the mirror, switched off.
    for (const MirrorItem& item : Now().items) {
        if (item.object.rfind("Guess ", 0) == 0) {
            EXPECT_FALSE(item.enabled) << item.object;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MirrorPlayTest,
                         ::testing::Values(PlayNames{"English", "Pause", "Answer: ", "Pass"},
                                           PlayNames{"Turkish", "Duraklat", "Cevap: ", "Pas"}),
                         [](const auto& each) { return std::string(each.param.language); });

// A panel over the play area takes the play area's buttons and texts out of the mirror.
TEST_F(MirrorTest, ThePausePanelCoversThePlayArea) {
    Load("EasyAddition");
    Run(1.2f);
    const std::string question = "T:" + ReadableText(q().RandomQuestion->text(), false);
    ASSERT_TRUE(Has(question)) << Dump();
    ASSERT_TRUE(Press("Pause Button"));
    Frames(30);
    EXPECT_FALSE(Has(question)) << Dump();
    EXPECT_FALSE(Has("B:Pass")) << Dump();
    EXPECT_TRUE(Has("T:Paused")) << Dump();
    for (const MirrorItem& item : Now().items) {
        EXPECT_EQ(item.object.rfind("Guess ", 0), std::string::npos) << Dump();
    }
}

// Each duel player's answers say whose they are, in both halves.
TEST_F(MirrorTest, ADuelNamesWhoseAnswerEachIs) {
    Load("EasyMathDuel", "Turkish");
    Run(5.0f);
    for (int player : {1, 2}) {
        const auto& labels = player == 1 ? q().Guesses : q().Guesses2;
        for (const platform::Label* label : labels) {
            EXPECT_TRUE(Has("B:" + std::to_string(player) + ". Oyuncu, cevap: " + label->text()))
                << Dump();
        }
    }
    Load("EasyMathDuel", "English");
    Run(5.0f);
    EXPECT_TRUE(Has("B:Player 2, answer: " + q().Guesses2[0]->text())) << Dump();
}

// A button whose face has no words is named as its screen says, else by its object.
TEST_F(MirrorTest, AButtonWithoutWordsSaysItsSpokenName) {
    Load("EasyAddition");
    Run(1.2f);
    platform::GameObject* pause = engine.Find("Pause Button");
    ASSERT_NE(pause, nullptr);
    pause->GetComponent<platform::Button>()->spokenName = "Take a break";
    EXPECT_TRUE(Has("B:Take a break")) << Dump();
}

// A settings switch is pressed when it is the one in effect, and follows the setting.
TEST_F(MirrorTest, SettingsSwitchesSayWhichIsInEffect) {
    Load("Settings");
    Run(1.0f);
    const auto pressed = [this](const std::string& object) {
        for (const MirrorItem& item : Now().items) {
            if (item.object == object) {
                return item.pressed;
            }
        }
        return std::optional<bool>();
    };
    EXPECT_EQ(pressed("Read Aloud Off Button"), std::optional<bool>(true));
    EXPECT_EQ(pressed("Read Aloud On Button"), std::optional<bool>(false));
    EXPECT_EQ(pressed("Back Button"), std::nullopt);
    ASSERT_TRUE(Press("Read Aloud On Button"));
    Frames(1);
    EXPECT_EQ(pressed("Read Aloud On Button"), std::optional<bool>(true));
    EXPECT_EQ(pressed("Read Aloud Off Button"), std::optional<bool>(false));
}

// A label's text as a screen reader is to read it.
TEST(ReadableTextTest, MarksInWordsOperatorsAsMathsAndCountsLeftAlone) {
    struct Case {
        const char* text;
        bool turkish;
        const char* read;
    };
    const Case cases[] = {
        {"7 x 8 =  ?", false, "7 × 8 = ?"},
        {"12 / 3 - 1 =  ?", false, "12 ÷ 3 − 1 = ?"},
        {"7 x 8 = 56 <sprite=1>", false, "7 × 8 = 56 (right)"},
        {"7 x 8 = 54 <sprite=0>", true, "7 × 8 = 54 (yanlış)"},
        {"1 / 20", false, "1 / 20"},  // a count, not a question
        {"x", false, "times"},        // an operator's own button
        {"/", true, "bölü"},
        {"-5", false, "-5"},
        {"  Two\nlines  ", false, "Two lines"},
        {"<sprite=1>", false, "(right)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadableText(c.text, c.turkish), c.read) << c.text;
    }
}

// A practice option says whether it is chosen, and its operator in words.
TEST_F(MirrorTest, PracticeOptionsSayWhetherTheyAreChosen) {
    Load("PracticeSetup");
    Run(1.0f);
    int chosen = 0;
    int toggles = 0;
    for (const MirrorItem& item : Now().items) {
        if (item.pressed) {
            ++toggles;
            chosen += *item.pressed ? 1 : 0;
        }
    }
    EXPECT_GT(toggles, 10) << Dump();
    EXPECT_GT(chosen, 0) << Dump();
    EXPECT_LT(chosen, toggles) << Dump();
    EXPECT_TRUE(Has("B:times")) << Dump();
}

// Where the game speaks no language, the mirror says nothing rather than guess.
TEST_F(MirrorTest, NoWordsInALanguageTheGameDoesNotSpeak) {
    Load("MainMenu", "Esperanto");
    Run(2.0f);
    const Mirror mirror = Now();
    EXPECT_TRUE(mirror.items.empty());
    EXPECT_EQ(mirror.language, "");
}

}  // namespace
}  // namespace mathquiz::frontend
