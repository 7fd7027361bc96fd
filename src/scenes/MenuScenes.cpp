#include "scenes/MenuScenes.h"

namespace mathquiz::scenes {

// The menu screens come with their own setup; until then each holds its title only.
namespace {
void Titled(platform::Engine& engine) {
    engine.CreateObject("Title");
}
}  // namespace

void SetupMainMenu(platform::Engine& engine) {
    Titled(engine);
}
void SetupFourOperationsMenu(platform::Engine& engine) {
    Titled(engine);
}
void SetupDifficultyMenu(platform::Engine& engine) {
    Titled(engine);
}
void SetupSettings(platform::Engine& engine) {
    Titled(engine);
}
void SetupHowToPlay(platform::Engine& engine) {
    Titled(engine);
}

}  // namespace mathquiz::scenes
