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

// The home folder of an account, or the empty string when it has none.
using AccountHomeLookup = std::function<std::string()>;

// The home folder that the password database gives the user the process runs as; the
// empty string when there is no entry, or its folder is not an absolute path.
std::string AccountHome();

// The player's home folder: $HOME, else the account's home folder from the password
// database (a game started with no HOME, as by some service managers); the empty string
// when neither names one.
std::string HomeFolder(const EnvironmentLookup& environment = SystemEnvironment,
                       const AccountHomeLookup& account = AccountHome);

}  // namespace platform
