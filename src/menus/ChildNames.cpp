/*
 * Picks the first child's name by the stored language, with "Player" for any language other than
 * the two.
 */
#include "menus/ChildNames.h"

#include "menus/Languages.h"

namespace mathquiz {

std::string FirstChildName(const platform::SettingsStore& settings) {
    return TextFor(settings, "Oyuncu", "Player").value_or("Player");
}

}  // namespace mathquiz
