#include "frontend/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <ostream>

#include "platform/ShortText.h"

extern char** environ;

namespace mathquiz::frontend {

DesktopHost::DesktopHost(std::ostream& diagnostics) : diagnostics_(diagnostics) {}

DesktopHost::~DesktopHost() {
    ReapFinished();
}

void DesktopHost::OpenUrl(const std::string& url) {
    ReapFinished();
    if (!IsBrowserAddress(url)) {
        diagnostics_ << "mathquiz: not opening \"" << platform::ShortText(url)
                     << "\": only http:// and https:// addresses are opened\n";
        return;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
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
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace mathquiz::frontend
