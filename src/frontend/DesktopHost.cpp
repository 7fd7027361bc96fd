/*
 * Offers two desktop services: saving an exported text in the user's documents folder, and opening
 * a web address through xdg-open. An export looks up the folder each time and returns the written
 * path, or an empty text after reporting the failure to the diagnostics stream. Opening an address
 * starts a child process without waiting for it. Its process id stays in launched_ until a later
 * call or the destructor collects it.
 */
#include "frontend/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/Environment.h"
#include "platform/ShortText.h"

extern char** environ;

namespace mathquiz::frontend {

// Tries the folder set in user-dirs.dirs, then "Documents" under home, then home itself. The
// result is empty only when there is no home folder.
std::string DocumentsFolder() {
    namespace fs = std::filesystem;
    const std::string home = platform::HomeFolder();
    if (home.empty()) {
        return {};
    }
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path dirs =
        (config != nullptr && *config == '/' ? fs::path(config) : fs::path(home) / ".config") /
        "user-dirs.dirs";
    std::ifstream in(dirs);
    for (std::string line; std::getline(in, line);) {
        // XDG_DOCUMENTS_DIR="$HOME/Documents"
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        // The key ends in a quote, so a line holding nothing more would pass the closing-quote
        // test; the length test stops the subtraction below from wrapping round.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            // Drops the five characters of "$HOME", so "$HOME/Papers" becomes the home path
            // followed by "/Papers".
            value = home + value.substr(5);
        }
        std::error_code error;
        // The error code keeps a failed lookup from throwing; an unusable entry just lets the
        // search go on.
        if (!value.empty() && value.front() == '/' && fs::is_directory(value, error)) {
            return value;
        }
    }
    std::error_code error;
    const fs::path documents = fs::path(home) / "Documents";
    return fs::is_directory(documents, error) ? documents.string() : home;
}

std::string DesktopHost::ExportFile(const std::string& fileName, const std::string& text) {
    const std::string folder = DocumentsFolder();
    if (folder.empty()) {
        diagnostics_ << "mathquiz: no home folder to export " << platform::ShortText(fileName)
                     << " into\n";
        return {};
    }
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    std::string error;
    if (!platform::WriteFileAtomically(path, text, error)) {
        diagnostics_ << "mathquiz: cannot write " << platform::ShortText(path) << " (" << error
                     << ")\n";
        return {};
    }
    return path;
}

// The stream is not copied, so it must outlive the host.
DesktopHost::DesktopHost(std::ostream& diagnostics) : diagnostics_(diagnostics) {}

DesktopHost::~DesktopHost() {
    ReapFinished();
}

void DesktopHost::OpenUrl(const std::string& url) {
    // Collecting finished children at each call keeps them from piling up as zombies while the
    // game runs.
    ReapFinished();
    if (!IsBrowserAddress(url)) {
        diagnostics_ << "mathquiz: not opening \"" << platform::ShortText(url)
                     << "\": only http:// and https:// addresses are opened\n";
        return;
    }
    std::string program = "xdg-open";
    // The argument array needs writable characters, hence the copies. The address travels as one
    // argument, with no shell to interpret it.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno, and the process id counts only when it is
    // zero.
    const int error = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        diagnostics_ << "mathquiz: cannot run xdg-open to open " << platform::ShortText(url) << " ("
                     << std::strerror(error) << ")\n";
        return;
    }
    launched_.push_back(pid);
}

void DesktopHost::ReapFinished() {
    std::erase_if(launched_, [](pid_t pid) {
        int status = 0;
        // Zero means the child is still running, so it is kept and nothing blocks. Its own id or
        // -1 means there is nothing left to wait for, and the entry goes.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace mathquiz::frontend
