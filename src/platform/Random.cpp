/*
 * Hands out random integers from one process-wide generator, or from a script of fixed values
 * while one is alive. RandomRange asks the active ScriptedDraws first and reaches the shared
 * RandomSource only when there is none, so scripted draws leave the generator's sequence where it
 * was. Scripts nest through previous_, each restoring the one before it, so they must be destroyed
 * in reverse order of construction.
 */
#include "platform/Random.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

RandomSource& ProcessSource() {
    static RandomSource source;
    return source;
}

ScriptedDraws*& ActiveScript() {
    static ScriptedDraws* script = nullptr;
    return script;
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomSource::Seed(std::uint64_t seed) {
    std::uint64_t z = seed;
    // Four different mixed words fill the state even for seed 0; an all-zero state would make Next
    // return 0 forever.
    for (auto& word : s_) {
        z += 0x9e3779b97f4a7c15ULL;
        std::uint64_t v = z;
        v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ULL;
        v = (v ^ (v >> 27)) * 0x94d049bb133111ebULL;
        word = v ^ (v >> 31);
    }
}

std::uint64_t RandomSource::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    // Saved now because s_[1] changes below, before t is mixed in.
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int RandomSource::Range(int low, int high) {
    if (high <= low) {
        // An empty range uses up no bits of the generator.
        return low;
    }
    // Lemire's multiply-and-reject: unbiased, and the same on every toolchain.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    while (true) {
        const std::uint64_t bits = Next() >> 32;
        const std::uint64_t product = bits * span;
        const auto fraction = static_cast<std::uint32_t>(product);
        // Rejects the few low fractions that would favour some results. For Range(1, 7) the span
        // is 6 and 2^32 mod 6 is 4, so fractions 0 to 3 are drawn again; bits 0x80000001 give
        // fraction 6 and high half 3, hence 4.
        if (fraction >= static_cast<std::uint32_t>((0x100000000ULL - span) % span)) {
            return static_cast<int>(static_cast<std::int64_t>(low) +
                                    static_cast<std::int64_t>(product >> 32));
        }
    }
}

int RandomRange(int low, int high) {
    if (ScriptedDraws* script = ActiveScript()) {
        return script->Take(low, high);
    }
    return ProcessSource().Range(low, high);
}

void SeedRandom(std::uint64_t seed) {
    ProcessSource().Seed(seed);
}

ScriptedDraws::ScriptedDraws(std::vector<int> draws)
    : draws_(std::move(draws)), previous_(ActiveScript()) {
    ActiveScript() = this;
}

ScriptedDraws::~ScriptedDraws() {
    ActiveScript() = previous_;
}

namespace {

// A test's script that does not fit the draws asked for: an error the test reports, or,
// in a build without exceptions (the browser's), the end of the program.
[[noreturn]] void ScriptFault(const std::string& what) {
#if defined(__cpp_exceptions)
    throw std::logic_error(what);
#else
    (void)what;
    std::abort();
#endif
}

}  // namespace

int ScriptedDraws::Take(int low, int high) {
    // Recorded before the checks, so asked() also shows the draw that failed.
    asked_.push_back({low, high});
    const std::string where = "RandomRange(" + std::to_string(low) + ", " + std::to_string(high) +
                              ") as draw " + std::to_string(next_ + 1);
    if (next_ >= draws_.size()) {
        ScriptFault("scripted draws ran out at " + where);
    }
    const int value = draws_[next_++];
    // An empty range still takes a value from the script, and it must equal low.
    const bool fits = high <= low ? value == low : (value >= low && value < high);
    if (!fits) {
        ScriptFault("scripted value " + std::to_string(value) + " does not fit " + where);
    }
    return value;
}

}  // namespace platform
