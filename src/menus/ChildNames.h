#pragma once
// The names the game gives children itself: the first child's, before anyone has typed
// one, in the language of the first start.

#include <string>

#include "platform/SettingsStore.h"

namespace mathquiz {

std::string FirstChildName(const platform::SettingsStore& settings);

}  // namespace mathquiz
