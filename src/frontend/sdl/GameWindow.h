#pragma once
// The game in a window: opens a resizable portrait window (full screen on request),
// starts on the main menu and runs the engine on real time until the player quits.

#include <cstdint>
#include <optional>
#include <string>

namespace mathquiz::frontend {

struct WindowOptions {
    std::optional<std::uint64_t> seed;
    std::string settingsPath;
    bool fullscreen = false;
    // Print the monotonic clock's reading at the first presented frame.
    bool reportFirstFrame = false;
    // Print, for every presented frame, the milliseconds from its start to its present.
    bool reportFrameTimes = false;
    // The build index of the screen to open on; the main menu unless asked otherwise.
    int firstScene = 0;
    // A practice set's document to play at once (`--practice FILE`, read and checked
    // already), instead of the first screen; empty for none.
    std::string practice;
};

// Returns the process's exit status: 0, or 1 when the window or the fonts cannot be had.
int RunWindow(const WindowOptions& options);

}  // namespace mathquiz::frontend
