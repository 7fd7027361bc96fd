#include "platform/FileSettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <utility>

#include "platform/SettingsJson.h"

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

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string path, std::ostream& diagnostics)
    : path_(std::move(path)), diagnostics_(diagnostics) {
    Load();
}

std::string FileSettingsStore::DefaultPath(const EnvironmentLookup& environment) {
    // Relative values are to be ignored, as the XDG base directory rules say.
    const std::string config = environment("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() == '/') {
        return config + "/mathquiz/settings.json";
    }
    const std::string home = environment("HOME");
    if (!home.empty()) {
        return home + "/.config/mathquiz/settings.json";
    }
    return ".config/mathquiz/settings.json";
}

void FileSettingsStore::Load() {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return;  // the first start: no file yet
        }
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: cannot read the settings file " << path_ << " ("
                     << ErrorText(error) << "); playing with the defaults, kept in memory only\n";
        return;
    }
    struct stat info {};
    std::string text;
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const bool read = regular && ReadUpTo(fd, kMaxFileSize, text);
    const int error = errno;
    ::close(fd);
    if (!read) {
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: cannot read the settings file " << path_ << " ("
                     << (regular ? ErrorText(error) : std::string("not a regular file"))
                     << "); playing with the defaults, kept in memory only\n";
        return;
    }
    ParsedSettings parsed = ParseSettings(text);
    if (!parsed.damage.empty()) {
        SetAside(parsed.damage);
        return;
    }
    values_ = std::move(parsed.values);
}

void FileSettingsStore::SetAside(const std::string& reason) {
    values_.clear();
    std::string backup = path_ + ".damaged-" + Timestamp();
    for (int n = 2; Exists(backup); ++n) {
        backup = path_ + ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    if (::rename(path_.c_str(), backup.c_str()) != 0) {
        const int error = errno;
        readOnly_ = true;
        persistent_ = false;
        diagnostics_ << "mathquiz: the settings file " << path_ << " is damaged (" << reason
                     << ") and could not be moved aside (" << ErrorText(error)
                     << "); playing with the defaults, kept in memory only\n";
        return;
    }
    backupPath_ = backup;
    diagnostics_ << "mathquiz: the settings file " << path_ << " was damaged (" << reason
                 << "); kept it as " << backup << " and started from the defaults\n";
}

void FileSettingsStore::SetInt(const std::string& key, int value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) {
        return;
    }
    MemorySettingsStore::SetInt(key, value);
    Save();
}

void FileSettingsStore::SetString(const std::string& key, const std::string& value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) {
        return;
    }
    MemorySettingsStore::SetString(key, value);
    Save();
}

void FileSettingsStore::Save() {
    if (readOnly_) {
        return;
    }
    const std::string bytes = SettingsText(values_);

    const std::string folder = FolderOf(path_);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        ReportUnsaved(ec.message());
        return;
    }
    std::string temporary =
        folder + "/." + std::filesystem::path(path_).filename().string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        ReportUnsaved(ErrorText(errno));
        return;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        ReportUnsaved(ErrorText(written ? errno : writeError));
        return;
    }
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ReportUnsaved(ErrorText(error));
        return;
    }
    // The rename itself lasts once the folder's entry is on disk as well.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    persistent_ = true;
}

void FileSettingsStore::ReportUnsaved(const std::string& reason) {
    persistent_ = false;
    if (reportedUnsaved_) {
        return;
    }
    reportedUnsaved_ = true;
    diagnostics_ << "mathquiz: cannot save the settings to " << path_ << " (" << reason
                 << "); playing on with the settings kept in memory\n";
}

}  // namespace platform
