#pragma once
// Opening a screen by its name, as the tests speak of screens (build indices are the
// build list's business).

#include <gtest/gtest.h>

#include <string_view>

#include "platform/Engine.h"

namespace mathquiz::test {

// Loads the screen of that name at once; a name the engine does not know fails the test.
inline void OpenScreen(platform::Engine& engine, std::string_view screen) {
    ASSERT_TRUE(engine.LoadSceneNow(engine.IndexOfScene(screen))) << screen;
}

}  // namespace mathquiz::test
