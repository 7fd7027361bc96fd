#pragma once
// The one random source of the process. RandomRange(low, high) yields a uniform
// integer from low up to high - 1 (high excluded); when high is not above low it
// yields low, so RandomRange(0, 0) is 0. The mapping from the engine's bits to a
// range is our own, so a seed gives the same draws with every compiler.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

int RandomRange(int low, int high);

// Restarts the process-wide source from a seed.
void SeedRandom(std::uint64_t seed);

// A seedable generator (xoshiro256**, seeded through splitmix64).
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 0x6d61746871756971ULL) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Next();
    int Range(int low, int high);

  private:
    std::uint64_t s_[4]{};
};

// While alive, RandomRange returns these values in order instead of drawing. A value
// outside the asked range, or a draw past the end of the script, throws
// std::logic_error, so a test whose script does not fit the code fails loudly.
class ScriptedDraws {
  public:
    explicit ScriptedDraws(std::vector<int> draws);
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
    ~ScriptedDraws();

    std::size_t remaining() const { return draws_.size() - next_; }
    // The (low, high) of every draw asked for so far, in order.
    struct Ask {
        int low;
        int high;
    };
    const std::vector<Ask>& asked() const { return asked_; }

  private:
    friend int RandomRange(int, int);
    int Take(int low, int high);

    std::vector<int> draws_;
    std::size_t next_ = 0;
    std::vector<Ask> asked_;
    ScriptedDraws* previous_;
};

}  // namespace platform
