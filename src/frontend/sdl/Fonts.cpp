/*
 * Turns a short list of font families, in order of preference, into the paths of a regular and a
 * bold face. Each family is asked for its regular face first; without one the next family is
 * tried, and with one the search ends, whether or not a bold face turns up.
 */
#include "frontend/sdl/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>

#include <array>

namespace mathquiz::frontend {
namespace {

// The file of the best match for the family at that weight, or nothing when the best
// match belongs to another family.
std::optional<std::string> MatchFile(const char* family, int weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must come before the match: they apply the configured rules and fill in
    // the properties left unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> file;
    bool familyMatches = false;
    FcChar8* found = nullptr;
    // One font can carry several family names, so each is compared, ignoring case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(found), family) == 0) {
            familyMatches = true;
            break;
        }
    }
    int foundWeight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &foundWeight);
    FcChar8* path = nullptr;
    // Only a bold request checks the weight: asked for 200, a face of 80 is refused and one of 180
    // passes.
    const bool weightMatches = weight < FC_WEIGHT_BOLD || foundWeight >= FC_WEIGHT_DEMIBOLD;
    if (familyMatches && weightMatches &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        // The path belongs to the match, so it is copied before the match is destroyed.
        file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
    return file;
}

}  // namespace

std::optional<FontFiles> FindGameFonts() {
    if (FcInit() == FcFalse) {
        return std::nullopt;
    }
    constexpr std::array<const char*, 2> families{"Comfortaa", "DejaVu Sans"};
    for (const char* family : families) {
        auto regular = MatchFile(family, FC_WEIGHT_REGULAR);
        if (!regular) {
            continue;
        }
        auto bold = MatchFile(family, FC_WEIGHT_BOLD);
        return FontFiles{family, *regular, bold ? *bold : *regular};
    }
    return std::nullopt;
}

}  // namespace mathquiz::frontend
