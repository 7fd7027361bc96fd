// The desktop keyboard: which buttons each key presses on menus and in play.

#include "frontend/sdl/KeyMap.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

namespace mathquiz::frontend {
namespace {

using Names = std::vector<std::string>;

TEST(KeyMapTest, KeysPressTheirButtonsInPlay) {
    const struct {
        SDL_Keycode key;
        Names names;
    } cases[] = {
        {SDLK_1, {"Guess 1", "Guess 1-1"}},
        {SDLK_4, {"Guess 4", "Guess 1-4"}},
        {SDLK_KP_3, {"Guess 3", "Guess 1-3"}},
        {SDLK_7, {"Guess 2-1"}},
        {SDLK_8, {"Guess 2-2"}},
        {SDLK_9, {"Guess 2-3"}},
        {SDLK_0, {"Guess 2-4"}},
        {SDLK_KP_0, {"Guess 2-4"}},
        {SDLK_p, {"Pass Button"}},
        {SDLK_ESCAPE, {"Pause Button"}},
        {SDLK_5, {}},
        {SDLK_6, {}},
        {SDLK_a, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(ButtonsForKey(c.key, ScreenKind::Play), c.names);
    }
}

TEST(KeyMapTest, OnMenusOnlyEscapeGoesBack) {
    EXPECT_EQ(ButtonsForKey(SDLK_ESCAPE, ScreenKind::Menu), Names{"Back Button"});
    for (SDL_Keycode key : {SDLK_1, SDLK_7, SDLK_p}) {
        EXPECT_TRUE(ButtonsForKey(key, ScreenKind::Menu).empty()) << SDL_GetKeyName(key);
    }
}

}  // namespace
}  // namespace mathquiz::frontend
