#include "scenes/SceneList.h"

#include <utility>

#include "menus/DontDestroy.h"
#include "platform/Media.h"
#include "scenes/MenuScenes.h"
#include "scenes/PlayScene.h"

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
        {"MainMenu", SetupMainMenu},                  // 0
        {"FourOperations", SetupFourOperationsMenu},  // 1
        {"AdditionMenu", SetupDifficultyMenu},        // 2
        {"EasyAddition", SetupPlayScene},             // 3
        {"MediumAddition", SetupPlayScene},           // 4
        {"HardAddition", SetupPlayScene},             // 5
        {"SubtractionMenu", SetupDifficultyMenu},     // 6
        {"EasySubtraction", SetupPlayScene},          // 7
        {"MediumSubtraction", SetupPlayScene},        // 8
        {"HardSubtraction", SetupPlayScene},          // 9
        {"MultiplicationMenu", SetupDifficultyMenu},  // 10
        {"EasyMultiplication", SetupPlayScene},       // 11
        {"MediumMultiplication", SetupPlayScene},     // 12
        {"HardMultiplication", SetupPlayScene},       // 13
        {"DivisionMenu", SetupDifficultyMenu},        // 14
        {"EasyDivision", SetupPlayScene},             // 15
        {"MediumDivision", SetupPlayScene},           // 16
        {"HardDivision", SetupPlayScene},             // 17
        {"MixedMenu", SetupDifficultyMenu},           // 18
        {"EasyMixed", SetupPlayScene},                // 19
        {"MediumMixed", SetupPlayScene},              // 20
        {"HardMixed", SetupPlayScene},                // 21
        {"TenSecondsMenu", SetupDifficultyMenu},      // 22
        {"Easy10Seconds", SetupPlayScene},            // 23
        {"Medium10Seconds", SetupPlayScene},          // 24
        {"Hard10Seconds", SetupPlayScene},            // 25
        {"Settings", SetupSettings},                  // 26
        {"HowToPlayScreen", SetupHowToPlay},          // 27
        {"DuelMenu", SetupDifficultyMenu},            // 28
        {"EasyMathDuel", SetupPlayScene},             // 29
        {"MediumMathDuel", SetupPlayScene},           // 30
        {"HardMathDuel", SetupPlayScene},             // 31
        {"Records", SetupRecords},                    // 32
    };
    for (platform::SceneDefinition& scene : list) {
        scene = WithMusic(std::move(scene));
    }
    return list;
}

}  // namespace mathquiz::scenes
