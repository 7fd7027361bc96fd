#pragma once
// Small files read and written whole, for the stores kept on the device (settings,
// records). A write never leaves a half-written file behind: the new contents go to a
// temporary file in the same folder, which is flushed to disk and then renamed over the
// old file (and the folder is flushed too), so a game killed at any moment leaves either
// the old contents or the new ones. A file that cannot be understood is moved aside under
// a backup name, so the player's data is never lost to a fresh start.
//
// A file that is a symbolic link (a set of dotfiles kept elsewhere) stays one: reads,
// writes and backups go to the file it points to, and the new contents are written
// beside that file. A rewritten file keeps its permissions.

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

// Reads the file at path, at most limit bytes of it. Anything but a regular file (a
// named pipe, a device, a folder) is Unreadable, and opening it never waits.
FileRead ReadSmallFile(const std::string& path, std::size_t limit);

// The file that path names once symbolic links are followed to their end (a link to a
// link, a relative link); path itself when it is no link or cannot be looked at.
std::string ResolveLinks(const std::string& path);

// An advisory lock on the folder of the file at path (after its links), held while the
// object lives, so that games saving into that folder take turns. Where the file system
// offers no locks the lock is simply not held.
class FolderLock {
  public:
    explicit FolderLock(const std::string& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

// Makes a new empty file for writing beside the file at path (in its folder, under a
// hidden name of its own) with the usual permissions. Returns its descriptor and sets
// temporary to its name, or returns -1 with errno set.
int CreateFileBeside(const std::string& path, std::string& temporary);

// Replaces the file at path (after its links) with bytes, creating its folder when
// needed; the file keeps its permissions, and a new one gets the usual ones (0666 less
// the umask). On failure returns false with the reason in error, and the old file is as
// it was, with no temporary file left beside it.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

// Removes the temporary files that writes of the file at path (after its links) left
// beside it, named as CreateFileBeside names them, when their game was killed in the
// middle of a write. It takes the folder's lock, which every store holds while it writes,
// so a temporary that another running game is writing now is never one of them; where no
// lock can be held, nothing is removed. Returns how many were removed.
int RemoveLeftoverTemporaries(const std::string& path);

// Makes a write past the process's file-size limit (ulimit -f) fail with EFBIG, as a full
// disc fails one, instead of ending the program with SIGXFSZ. Each program that writes the
// stores calls it once at its start.
void IgnoreFileSizeSignal();

// Renames the file at path (after its links) to "<file>.damaged-<UTC time>" (with a
// number after it when that name is taken). Returns the new name, or the empty string with the
// reason in error.
std::string MoveAside(const std::string& path, std::string& error);

}  // namespace platform
