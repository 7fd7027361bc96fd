#pragma once
// Finds the game's font files through fontconfig: Comfortaa, a rounded face with full
// Turkish coverage, else DejaVu Sans. fontconfig answers every query with some font,
// so the family of each answer is checked before it is taken.

#include <optional>
#include <string>

namespace mathquiz::frontend {

struct FontFiles {
    std::string family;   // the family found
    std::string regular;  // file of the regular face
    std::string bold;     // file of the bold face; the regular one when there is none
};

std::optional<FontFiles> FindGameFonts();

// What to tell a player whose machine has neither family.
inline constexpr const char* kMissingFontMessage =
    "mathquiz: found neither the Comfortaa nor the DejaVu Sans font.\n"
    "Install the Debian package fonts-comfortaa (or fonts-dejavu-core) and start again.\n";

}  // namespace mathquiz::frontend
