/*
 * Finds the player's home folder, asking the HOME variable first and the password database only
 * when that is unset or empty.
 */
#include "platform/Environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {

std::string SystemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string AccountHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit; the buffer then starts at 1024 bytes and doubles on
    // each ERANGE, with a last try at 1 MiB.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // The buffer grows while the entry does not fit, up to a size no entry needs.
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
               ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (error != 0 || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return {};
    }
    // pw_dir points into buffer, so the text is copied into the returned string before buffer
    // goes.
    return found->pw_dir;
}

std::string HomeFolder(const EnvironmentLookup& environment, const AccountHomeLookup& account) {
    const std::string home = environment("HOME");
    return home.empty() ? account() : home;
}

}  // namespace platform
