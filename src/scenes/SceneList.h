#pragma once
// The screens of the game, one row each in build order: the 32 of its rules, then the
// records screen and the two practice screens (its setup, and the round it plays). A row holds the
// screen's scene name, its setup, the trigger its transition plays when the player leaves it, and
// the screen above it in the menus: where its way back leads, and whose leaving trigger plays on
// the way in. The build list, the moves between screens and the menu screens all read this one
// table, so a new screen is one row.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "scenes/MenuScenes.h"
#include "scenes/PlayScene.h"
#include "scenes/PracticeScenes.h"

namespace mathquiz::scenes {

// ROW(scene name, setup, leaving trigger, screen above). The main menu is the top: the
// screen above it is itself. A play screen is left through its panels, which play no
// transition, so it has no leaving trigger.
#define MATHQUIZ_SCREENS(ROW)                                                     \
    ROW(MainMenu, SetupMainMenu, "MainMenu", MainMenu)                            \
    ROW(FourOperations, SetupFourOperationsMenu, "FourOperationMenu", MainMenu)   \
    ROW(AdditionMenu, SetupDifficultyMenu, "DifficultMenu", FourOperations)       \
    ROW(EasyAddition, SetupPlayScene, "", AdditionMenu)                           \
    ROW(MediumAddition, SetupPlayScene, "", AdditionMenu)                         \
    ROW(HardAddition, SetupPlayScene, "", AdditionMenu)                           \
    ROW(SubtractionMenu, SetupDifficultyMenu, "DifficultMenu", FourOperations)    \
    ROW(EasySubtraction, SetupPlayScene, "", SubtractionMenu)                     \
    ROW(MediumSubtraction, SetupPlayScene, "", SubtractionMenu)                   \
    ROW(HardSubtraction, SetupPlayScene, "", SubtractionMenu)                     \
    ROW(MultiplicationMenu, SetupDifficultyMenu, "DifficultMenu", FourOperations) \
    ROW(EasyMultiplication, SetupPlayScene, "", MultiplicationMenu)               \
    ROW(MediumMultiplication, SetupPlayScene, "", MultiplicationMenu)             \
    ROW(HardMultiplication, SetupPlayScene, "", MultiplicationMenu)               \
    ROW(DivisionMenu, SetupDifficultyMenu, "DifficultMenu", FourOperations)       \
    ROW(EasyDivision, SetupPlayScene, "", DivisionMenu)                           \
    ROW(MediumDivision, SetupPlayScene, "", DivisionMenu)                         \
    ROW(HardDivision, SetupPlayScene, "", DivisionMenu)                           \
    ROW(MixedMenu, SetupDifficultyMenu, "DifficultMenu", MainMenu)                \
    ROW(EasyMixed, SetupPlayScene, "", MixedMenu)                                 \
    ROW(MediumMixed, SetupPlayScene, "", MixedMenu)                               \
    ROW(HardMixed, SetupPlayScene, "", MixedMenu)                                 \
    ROW(TenSecondsMenu, SetupDifficultyMenu, "DifficultMenu", MainMenu)           \
    ROW(Easy10Seconds, SetupPlayScene, "", TenSecondsMenu)                        \
    ROW(Medium10Seconds, SetupPlayScene, "", TenSecondsMenu)                      \
    ROW(Hard10Seconds, SetupPlayScene, "", TenSecondsMenu)                        \
    ROW(Settings, SetupSettings, "SettingsMenu", MainMenu)                        \
    ROW(HowToPlayScreen, SetupHowToPlay, "HowToPlay", MainMenu)                   \
    ROW(DuelMenu, SetupDifficultyMenu, "DifficultMenu", MainMenu)                 \
    ROW(EasyMathDuel, SetupPlayScene, "", DuelMenu)                               \
    ROW(MediumMathDuel, SetupPlayScene, "", DuelMenu)                             \
    ROW(HardMathDuel, SetupPlayScene, "", DuelMenu)                               \
    ROW(Records, SetupRecords, "Records", MainMenu)                               \
    ROW(PracticeSetup, SetupPracticeSetup, "PracticeSetup", MainMenu)             \
    ROW(Practice, SetupPracticeRound, "", PracticeSetup)

// A screen by its row; its value is its build index.
enum class Screen : int {
#define MATHQUIZ_SCREEN_ID(name, setup, leaving, above) name,
    MATHQUIZ_SCREENS(MATHQUIZ_SCREEN_ID)
#undef MATHQUIZ_SCREEN_ID
};

struct ScreenRow {
    Screen screen;
    std::string_view name;             // the scene's name, as the game compares it
    void (*setup)(platform::Engine&);  // fills the scene with its objects
    std::string_view leaving;          // the trigger played when the player leaves it
    Screen above;                      // where its way back leads
};

inline constexpr std::array kScreens{
#define MATHQUIZ_SCREEN_ROW(name, setup, leaving, above) \
    ScreenRow{Screen::name, #name, setup, leaving, Screen::above},
    MATHQUIZ_SCREENS(MATHQUIZ_SCREEN_ROW)
#undef MATHQUIZ_SCREEN_ROW
};

constexpr int Index(Screen screen) {
    return static_cast<int>(screen);
}

constexpr const ScreenRow& Row(Screen screen) {
    return kScreens[static_cast<std::size_t>(screen)];
}

// The row of a build index, or nullptr for an index the game does not have.
constexpr const ScreenRow* RowAt(int index) {
    return index >= 0 && index < static_cast<int>(kScreens.size())
               ? &kScreens[static_cast<std::size_t>(index)]
               : nullptr;
}

// Every screen above another is a menu, which plays a transition when it is left.
constexpr bool EveryScreenAboveIsLeftWithATransition() {
    for (const ScreenRow& row : kScreens) {
        if (Row(row.above).leaving.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(EveryScreenAboveIsLeftWithATransition());

inline constexpr int kMainMenu = Index(Screen::MainMenu);
inline constexpr int kRecords = Index(Screen::Records);  // after the 32 screens of the rules
inline constexpr int kPracticeSetup = Index(Screen::PracticeSetup);
inline constexpr int kPractice = Index(Screen::Practice);
inline constexpr int kSceneCount = static_cast<int>(kScreens.size());

// The build list of the engine, made from the table: every screen's setup runs after
// the music object.
std::vector<platform::SceneDefinition> BuildList();

// The music object: the menu music and the first start's settings. Every screen holds
// one as its first object, so that a game started on any screen begins as one started on
// the main menu, and the screen's own parts that look the music up find the one that
// stays; the copy of every later screen removes itself while the first plays on.
void MusicObject(platform::Engine& engine);

}  // namespace mathquiz::scenes
