#pragma once
// The headless driver: plays the game with no window on a virtual clock, driven by
// one JSON command per line, answering each with one JSON object per line.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace mathquiz::frontend {

struct Options {
    std::optional<std::uint64_t> seed;
    std::string settingsPath;
};

int RunHeadless(const Options& options, std::istream& in, std::ostream& out);

}  // namespace mathquiz::frontend
