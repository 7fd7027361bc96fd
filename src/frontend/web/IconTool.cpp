// Build-time tool of the browser build, run with node: writes the game's icon at a size
// as raw RGBA bytes to a file, for the site's home-screen icons.
//
//   node mathquiz_icon.js SIZE OUT [maskable]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontend/common/AppIcon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: mathquiz_icon SIZE OUT [maskable]\n", stderr);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size <= 0 || size > 4096) {
        std::fputs("mathquiz_icon: SIZE must be from 1 to 4096\n", stderr);
        return 2;
    }
    const bool maskable = argc > 3 && std::string(argv[3]) == "maskable";
    const auto pixels = mathquiz::frontend::AppIconPixels(size, maskable);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr || std::fwrite(pixels.data(), 1, pixels.size(), out) != pixels.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
