#pragma once
// Small files read and written whole, for the stores kept on the device (settings,
// records). A write never leaves a half-written file behind: the new contents go to a
// temporary file in the same folder, which is flushed to disk and then renamed over the
// old file (and the folder is flushed too), so a game killed at any moment leaves either
// the old contents or the new ones. A file that cannot be understood is moved aside under
// a backup name, so the player's data is never lost to a fresh start.

#include <cstddef>
#include <string>

namespace platform {

struct FileRead {
    enum class Status {
        Read,        // text holds the whole file
        Missing,     // no file (or no folder) there yet
        TooLarge,    // longer than the limit; text holds the start of it
        Unreadable,  // there, but not a regular file or not readable; error says why
    };
    Status status = Status::Missing;
    std::string text;
    std::string error;
};

// Reads the file at path, at most limit bytes of it.
FileRead ReadSmallFile(const std::string& path, std::size_t limit);

// Replaces the file at path with bytes, creating its folder when needed. On failure
// returns false with the reason in error, and the old file is as it was.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// Renames the file at path to "<path>.damaged-<UTC time>" (with a number after it when
// that name is taken). Returns the new name, or the empty string with the reason in error.
std::string MoveAside(const std::string& path, std::string& error);

}  // namespace platform
