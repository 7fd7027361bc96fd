/*
 * Turns the screen table into the engine's scene definitions, wrapping each setup so that the
 * music object is made before the screen's own objects.
 */
#include "scenes/SceneList.h"

#include <string>

#include "menus/DontDestroy.h"
#include "platform/Media.h"

namespace mathquiz::scenes {

void MusicObject(platform::Engine& engine) {
    platform::GameObject& music = engine.CreateObject("Music");
    music.tag = "Music";
    auto& source = music.AddComponent<platform::SoundSource>();
    source.clip = "music";
    source.loop = true;
    music.AddComponent<DontDestroy>();
}

std::vector<platform::SceneDefinition> BuildList() {
    std::vector<platform::SceneDefinition> list;
    list.reserve(kScreens.size());
    // Rows go in table order, so a scene's place in the list equals its Screen value; another
    // order here would break the indices taken from Index().
    for (const ScreenRow& row : kScreens) {
        list.push_back({std::string(row.name),
                        [setup = row.setup](platform::Engine& engine) {
                            MusicObject(engine);
                            setup(engine);
                        },
                        row.layout});
    }
    return list;
}

}  // namespace mathquiz::scenes
