#pragma once
// The screens of the game, one row each in build order: the 32 of its rules, then the
// records screen and the two practice screens (its setup, and the round it plays). A row holds the
// screen's scene name, its setup, its layout, the trigger its transition plays when the player
// leaves it, and the screen above it in the menus: where its way back leads, and whose leaving
// trigger plays on the way in. The build list, the moves between screens and the menu screens all
// read this one table, so a new screen is one row.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "scenes/MenuScenes.h"
#include "scenes/PlayScene.h"
#include "scenes/PracticeScenes.h"
#include "scenes/ScreenLayouts.h"

namespace mathquiz::scenes {

// ROW(scene name, setup, layout, leaving trigger, screen above). The main menu is the top: the
// screen above it is itself. A play screen is left through its panels, which play no
// transition, so it has no leaving trigger.
#define MATHQUIZ_SCREENS(ROW)                                                                 \
    ROW(MainMenu, SetupMainMenu, LayOutMenu, "MainMenu", MainMenu)                            \
    ROW(FourOperations, SetupFourOperationsMenu, LayOutMenu, "FourOperationMenu", MainMenu)   \
    ROW(AdditionMenu, SetupDifficultyMenu, LayOutMenu, "DifficultMenu", FourOperations)       \
    ROW(EasyAddition, SetupPlayScene, LayOutPlayScene, "", AdditionMenu)                      \
    ROW(MediumAddition, SetupPlayScene, LayOutPlayScene, "", AdditionMenu)                    \
    ROW(HardAddition, SetupPlayScene, LayOutPlayScene, "", AdditionMenu)                      \
    ROW(SubtractionMenu, SetupDifficultyMenu, LayOutMenu, "DifficultMenu", FourOperations)    \
    ROW(EasySubtraction, SetupPlayScene, LayOutPlayScene, "", SubtractionMenu)                \
    ROW(MediumSubtraction, SetupPlayScene, LayOutPlayScene, "", SubtractionMenu)              \
    ROW(HardSubtraction, SetupPlayScene, LayOutPlayScene, "", SubtractionMenu)                \
    ROW(MultiplicationMenu, SetupDifficultyMenu, LayOutMenu, "DifficultMenu", FourOperations) \
    ROW(EasyMultiplication, SetupPlayScene, LayOutPlayScene, "", MultiplicationMenu)          \
    ROW(MediumMultiplication, SetupPlayScene, LayOutPlayScene, "", MultiplicationMenu)        \
    ROW(HardMultiplication, SetupPlayScene, LayOutPlayScene, "", MultiplicationMenu)          \
    ROW(DivisionMenu, SetupDifficultyMenu, LayOutMenu, "DifficultMenu", FourOperations)       \
    ROW(EasyDivision, SetupPlayScene, LayOutPlayScene, "", DivisionMenu)                      \
    ROW(MediumDivision, SetupPlayScene, LayOutPlayScene, "", DivisionMenu)                    \
    ROW(HardDivision, SetupPlayScene, LayOutPlayScene, "", DivisionMenu)                      \
    ROW(MixedMenu, SetupDifficultyMenu, LayOutMenu, "DifficultMenu", MainMenu)                \
    ROW(EasyMixed, SetupPlayScene, LayOutPlayScene, "", MixedMenu)                            \
    ROW(MediumMixed, SetupPlayScene, LayOutPlayScene, "", MixedMenu)                          \
    ROW(HardMixed, SetupPlayScene, LayOutPlayScene, "", MixedMenu)                            \
    ROW(TenSecondsMenu, SetupDifficultyMenu, LayOutMenu, "DifficultMenu", MainMenu)           \
    ROW(Easy10Seconds, SetupPlayScene, LayOutPlayScene, "", TenSecondsMenu)                   \
    ROW(Medium10Seconds, SetupPlayScene, LayOutPlayScene, "", TenSecondsMenu)                 \
    ROW(Hard10Seconds, SetupPlayScene, LayOutPlayScene, "", TenSecondsMenu)                   \
    ROW(Settings, SetupSettings, LayOutSettings, "SettingsMenu", MainMenu)                    \
    ROW(HowToPlayScreen, SetupHowToPlay, LayOutHowToPlay, "HowToPlay", MainMenu)              \
    ROW(DuelMenu, SetupDifficultyMenu, LayOutMenu, "DifficultMenu", MainMenu)                 \
    ROW(EasyMathDuel, SetupPlayScene, LayOutPlayScene, "", DuelMenu)                          \
    ROW(MediumMathDuel, SetupPlayScene, LayOutPlayScene, "", DuelMenu)                        \
    ROW(HardMathDuel, SetupPlayScene, LayOutPlayScene, "", DuelMenu)                          \
    ROW(Records, SetupRecords, LayOutRecords, "Records", MainMenu)                            \
    ROW(PracticeSetup, SetupPracticeSetup, LayOutPracticeSetup, "PracticeSetup", MainMenu)    \
    ROW(Practice, SetupPracticeRound, LayOutPracticeRound, "", PracticeSetup)                 \
    ROW(WhoIsPlaying, SetupWhoIsPlaying, LayOutWhoIsPlaying, "WhoIsPlaying", MainMenu)        \
    ROW(Profiles, SetupProfiles, LayOutProfiles, "Profiles", WhoIsPlaying)                    \
    ROW(Progress, SetupProgress, LayOutProgress, "Progress", MainMenu)

// A screen by its row; its value is its build index.
enum class Screen : int {
#define MATHQUIZ_SCREEN_ID(name, setup, layout, leaving, above) name,
    MATHQUIZ_SCREENS(MATHQUIZ_SCREEN_ID)
#undef MATHQUIZ_SCREEN_ID
};

struct ScreenRow {
    Screen screen;
    std::string_view name;             // the scene's name, as the game compares it
    void (*setup)(platform::Engine&);  // fills the scene with its objects
    // places them in a view of any size, then and whenever the view changes
    void (*layout)(platform::Engine&, const platform::View&);
    std::string_view leaving;  // the trigger played when the player leaves it
    Screen above;              // where its way back leads
};

inline constexpr std::array kScreens{
#define MATHQUIZ_SCREEN_ROW(name, setup, layout, leaving, above) \
    ScreenRow{Screen::name, #name, setup, layout, leaving, Screen::above},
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
inline constexpr int kWhoIsPlaying = Index(Screen::WhoIsPlaying);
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

// The screen a game opens on: "Who is playing?" when two or more children play on this
// device, else the main menu.
int OpeningScreen(const platform::Engine& engine);

}  // namespace mathquiz::scenes
