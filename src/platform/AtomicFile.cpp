/*
 * Replaces a file so that a reader finds either the old content or the new: the bytes go to a
 * temporary file in the same folder, are flushed to disk, and a rename puts them in place. Links
 * are resolved first, so the file behind a link is replaced and the link stays. FolderLock keeps
 * processes that use it apart; the clean-up of leftovers takes it, while WriteFileAtomically does
 * not, so a writer has to hold it around the call to keep its temporary file from being cleaned
 * away.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string ErrorText(int error) {
    return std::strerror(error);
}

// The folder that holds the file ("." for a bare file name).
std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

// write may take fewer bytes than it is given, so each round goes on from done. A call interrupted
// by a signal is repeated; on any other failure errno holds the reason for the caller.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads at most limit + 1 bytes, so that a longer file shows as longer than the limit.
bool ReadUpTo(int fd, std::size_t limit, std::string& out) {
    out.clear();
    char buffer[4096];
    // The size is tested between reads of up to 4096 bytes, so a 5000-byte file read against a
    // limit of 100 can stop with 4096 in out. At exactly the limit, one more read tells the end of
    // the file from a longer one.
    while (out.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// "." + the file's name + "." + sixteen hexadecimal digits: the names CreateFileBeside gives.
constexpr std::size_t kTemporaryDigits = 16;

// For "a.txt" a name has to be ".a.txt." and sixteen digits, 23 characters in all. Only lowercase
// digits count, since that is how CreateFileBeside prints them.
bool IsTemporaryOf(const std::string& name, const std::string& file) {
    const std::string stem = "." + file + ".";
    if (name.size() != stem.size() + kTemporaryDigits || name.compare(0, stem.size(), stem) != 0) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// lstat looks at the name itself, so a link that points nowhere still counts as taken.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

FileRead ReadSmallFile(const std::string& path, std::size_t limit) {
    FileRead result;
    // Non-blocking, so that a named pipe in the file's place is refused below instead of
    // waiting for ever for a writer; for a regular file the flag changes nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        // A file that is not there leaves the result as constructed, apart from one that exists
        // but cannot be opened.
        if (error == ENOENT || error == ENOTDIR) {
            return result;
        }
        result.status = FileRead::Status::Unreadable;
        result.error = ErrorText(error);
        return result;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool read = regular && ReadUpTo(fd, limit, result.text);
    // Kept before close, which may change errno.
    const int error = errno;
    ::close(fd);
    if (!read) {
        result.status = FileRead::Status::Unreadable;
        result.error = regular ? ErrorText(error) : std::string("not a regular file");
        result.text.clear();
        return result;
    }
    result.status =
        result.text.size() > limit ? FileRead::Status::TooLarge : FileRead::Status::Read;
    return result;
}

// Follows the last name of the path for as long as it is a link. A name that does not exist ends
// the walk too, so a link to a file not yet made gives the path where that file belongs.
std::string ResolveLinks(const std::string& path) {
    // As many links as the system itself follows before it gives up (ELOOP).
    constexpr int kMaxLinks = 40;
    std::filesystem::path current(path);
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current.string();
        }
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
        if (ec) {
            return current.string();
        }
        // A relative target counts from the link's own folder: "/a/link" pointing to "../b/f"
        // becomes "/a/../b/f".
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return path;
}

FolderLock::FolderLock(const std::string& path) {
    // The folder is locked, not the file: a rename puts a new file under the name, and a lock on
    // the old one would no longer guard it. With links resolved, callers that come through a link
    // and directly meet at the same lock.
    const std::string folder = FolderOf(ResolveLinks(path));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        return;
    }
    int result = 0;
    do {
        result = ::flock(fd_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    held_ = result == 0;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the folder lets the lock go
    }
}

int CreateFileBeside(const std::string& path, std::string& temporary) {
    const std::filesystem::path target(path);
    // In the target's own folder, because a rename cannot cross file systems.
    const std::string stem = FolderOf(path) + "/." + target.filename().string() + ".";
    // Names that another process is unlikely to pick; one that is taken is tried again.
    static std::uint64_t counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The counter changes the name on each attempt, also within the same second.
        const auto mix = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
                         static_cast<std::uint64_t>(std::time(nullptr)) ^ ++counter;
        char name[kTemporaryDigits + 1];
        std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(mix));
        temporary = stem + name;
        // Created with 0666, so the umask applies as to any new file.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes open fail with EEXIST on a taken name, and only that is worth another try;
        // any other error goes back as -1 with errno set.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool WriteFileAtomically(const std::string& linkPath, const std::string& bytes,
                         std::string& error) {
    const std::string path = ResolveLinks(linkPath);
    const std::string folder = FolderOf(path);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    std::string temporary;
    const int fd = CreateFileBeside(path, temporary);
    if (fd < 0) {
        error = ErrorText(errno);
        return false;
    }
    // The new file takes the old one's permissions (a new file keeps the usual ones).
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    // Flushed before the rename; otherwise the new name could reach the disk ahead of the content,
    // and a power cut could leave an empty or partial file.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close may overwrite errno, so the reason for a failed write is saved first.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = ErrorText(written ? errno : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = ErrorText(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself lasts once the folder's entry is on disk as well.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place, so a folder that cannot be opened or flushed does not
    // turn the result into a failure.
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

int RemoveLeftoverTemporaries(const std::string& linkPath) {
    const std::string path = ResolveLinks(linkPath);
    const std::string folder = FolderOf(path);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return 0;  // no folder yet, so nothing left in it (and the lock would make one)
    }
    // Waits for a writer that holds the lock, whose temporary file would look like a leftover.
    // Don't call this while holding a FolderLock on the same folder: flock counts the second open
    // as another holder, and the wait would never end.
    const FolderLock lock(path);
    if (!lock.held()) {
        return 0;
    }
    const std::string file = std::filesystem::path(path).filename().string();
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end;
         entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        std::error_code typeError;
        const bool regular =
            entry->symlink_status(typeError).type() == std::filesystem::file_type::regular;
        if (IsTemporaryOf(name, file) && regular && ::unlink(entry->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

void IgnoreFileSizeSignal() {
    // By default this signal ends the process when a write passes the file size limit. Ignored,
    // the write fails with EFBIG instead, and WriteFileAtomically can remove its temporary file
    // and report the error. This applies to the whole process.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string MoveAside(const std::string& linkPath, std::string& error) {
    const std::string path = ResolveLinks(linkPath);
    std::string backup = path + ".damaged-" + Timestamp();
    // A second file moved aside within the same second gets "-2", the next "-3", because rename
    // would silently replace an earlier backup.
    for (int n = 2; Exists(backup); ++n) {
        backup = path + ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), backup.c_str()) != 0) {
        // An empty return means the file still stands under its old name.
        error = ErrorText(errno);
        return {};
    }
    return backup;
}

}  // namespace platform
