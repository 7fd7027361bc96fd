#include "scenes/SceneList.h"

#include <utility>

#include "menus/DontDestroy.h"
#include "platform/Media.h"
#include "scenes/MenuScenes.h"
#include "scenes/PlayScene.h"
#include "scenes/ScreenLayouts.h"

namespace mathquiz::scenes {
namespace {

platform::SceneDefinition WithMusic(platform::SceneDefinition scene) {
    scene.setup = [setup = std::move(scene.setup)](platform::Engine& engine) {
        MusicObject(engine);
        setup(engine);
    };
    return scene;
}

}  // namespace

void MusicObject(platform::Engine& engine) {
    platform::GameObject& music = engine.CreateObject("Music");
    music.tag = "Music";
    auto& source = music.AddComponent<platform::SoundSource>();
    source.clip = "music";
    source.loop = true;
    music.AddComponent<DontDestroy>();
}

std::vector<platform::SceneDefinition> BuildList() {
    std::vector<platform::SceneDefinition> list{
        {"MainMenu", SetupMainMenu, LayOutMenu},                    // 0
        {"FourOperations", SetupFourOperationsMenu, LayOutMenu},    // 1
        {"AdditionMenu", SetupDifficultyMenu, LayOutMenu},          // 2
        {"EasyAddition", SetupPlayScene, LayOutPlayScene},          // 3
        {"MediumAddition", SetupPlayScene, LayOutPlayScene},        // 4
        {"HardAddition", SetupPlayScene, LayOutPlayScene},          // 5
        {"SubtractionMenu", SetupDifficultyMenu, LayOutMenu},       // 6
        {"EasySubtraction", SetupPlayScene, LayOutPlayScene},       // 7
        {"MediumSubtraction", SetupPlayScene, LayOutPlayScene},     // 8
        {"HardSubtraction", SetupPlayScene, LayOutPlayScene},       // 9
        {"MultiplicationMenu", SetupDifficultyMenu, LayOutMenu},    // 10
        {"EasyMultiplication", SetupPlayScene, LayOutPlayScene},    // 11
        {"MediumMultiplication", SetupPlayScene, LayOutPlayScene},  // 12
        {"HardMultiplication", SetupPlayScene, LayOutPlayScene},    // 13
        {"DivisionMenu", SetupDifficultyMenu, LayOutMenu},          // 14
        {"EasyDivision", SetupPlayScene, LayOutPlayScene},          // 15
        {"MediumDivision", SetupPlayScene, LayOutPlayScene},        // 16
        {"HardDivision", SetupPlayScene, LayOutPlayScene},          // 17
        {"MixedMenu", SetupDifficultyMenu, LayOutMenu},             // 18
        {"EasyMixed", SetupPlayScene, LayOutPlayScene},             // 19
        {"MediumMixed", SetupPlayScene, LayOutPlayScene},           // 20
        {"HardMixed", SetupPlayScene, LayOutPlayScene},             // 21
        {"TenSecondsMenu", SetupDifficultyMenu, LayOutMenu},        // 22
        {"Easy10Seconds", SetupPlayScene, LayOutPlayScene},         // 23
        {"Medium10Seconds", SetupPlayScene, LayOutPlayScene},       // 24
        {"Hard10Seconds", SetupPlayScene, LayOutPlayScene},         // 25
        {"Settings", SetupSettings, LayOutSettings},                // 26
        {"HowToPlayScreen", SetupHowToPlay, LayOutHowToPlay},       // 27
        {"DuelMenu", SetupDifficultyMenu, LayOutMenu},              // 28
        {"EasyMathDuel", SetupPlayScene, LayOutPlayScene},          // 29
        {"MediumMathDuel", SetupPlayScene, LayOutPlayScene},        // 30
        {"HardMathDuel", SetupPlayScene, LayOutPlayScene},          // 31
        {"Records", SetupRecords, LayOutRecords},                   // 32
    };
    for (platform::SceneDefinition& scene : list) {
        scene = WithMusic(std::move(scene));
    }
    return list;
}

}  // namespace mathquiz::scenes
