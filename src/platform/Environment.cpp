#include "platform/Environment.h"

#include <cstdlib>

namespace platform {

std::string SystemEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace platform
