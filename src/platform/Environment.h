#pragma once
// Reading the process environment through a function, so that code which depends on
// it (the settings location, the first language) can be handed a made-up one.

#include <functional>
#include <string>

namespace platform {

// The value of an environment variable, or the empty string when it is unset.
using EnvironmentLookup = std::function<std::string(const char* name)>;

// The real environment of the process.
std::string SystemEnvironment(const char* name);

}  // namespace platform
