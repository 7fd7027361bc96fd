#include "frontend/DesktopHost.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <ostream>

#include "platform/ShortText.h"

extern char** environ;

namespace mathquiz::frontend {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsBrowserAddress(const std::string& url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = std::strlen("https://");
    } else if (StartsWithNoCase(url, "http://")) {
        rest = std::strlen("http://");
    } else {
        return false;
    }
    if (url.size() == rest || url[rest] == '/') {
        return false;  // no host
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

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
