// The synthesized clips: their lengths, headroom, silent ends, the countdown's beats and
// the menu music's loop.

#include "frontend/audio/Clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace mathquiz::audio {
namespace {

// The root mean square of the samples between two times in seconds. The end is held to the clip's
// length, so a window running past it measures only the samples there, and one that starts at or
// past the end gives 0 instead of a division by zero.
double Rms(const Pcm& pcm, double from, double to) {
    const auto a = static_cast<std::size_t>(from * kSampleRate);
    const auto b = std::min(pcm.size(), static_cast<std::size_t>(to * kSampleRate));
    double sum = 0.0;
    for (std::size_t i = a; i < b; ++i) {
        // Squared and summed as double: three full-scale squares would already overflow an int.
        sum += static_cast<double>(pcm[i]) * pcm[i];
    }
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
}

// Counts sign changes between neighbouring samples, as a rough measure of pitch. Zero counts as
// positive, so 5, 0, 5 has no crossing and -1, 0 has one.
int ZeroCrossings(const Pcm& pcm, double from, double to) {
    int count = 0;
    const auto a = static_cast<std::size_t>(from * kSampleRate);
    const auto b = std::min(pcm.size(), static_cast<std::size_t>(to * kSampleRate));
    for (std::size_t i = a + 1; i < b; ++i) {
        count += (pcm[i - 1] < 0) != (pcm[i] < 0) ? 1 : 0;
    }
    return count;
}

int Peak(const Pcm& pcm) {
    int peak = 0;
    for (std::int16_t s : pcm) {
        // Widened to int first, since 32768, the magnitude of the lowest sample, does not fit in
        // 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

TEST(Clips, EveryClipHasItsLengthHeadroomAndOneShotsStartAndEndInSilence) {
    const struct {
        const char* name;
        double minSeconds;
        double maxSeconds;
    } cases[] = {
        {"right", 0.3, 1.0},   {"wrong", 0.2, 0.8},   {"defeat", 1.0, 2.5},
        {"victory", 0.8, 2.0}, {"newbest", 0.6, 1.5}, {"countdown", 3.2, 4.0},
        {"click", 0.01, 0.1},  {"tick", 0.05, 0.2},   {"music", 20.0, 60.0},
    };
    // A clip added to or taken from the list needs its row in the table too.
    ASSERT_EQ(ClipNames().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Pcm pcm = Synthesize(c.name);
        EXPECT_GE(Seconds(pcm), c.minSeconds);
        EXPECT_LE(Seconds(pcm), c.maxSeconds);
        const int peak = Peak(pcm);
        EXPECT_GT(peak, 32767 / 4);         // audible
        EXPECT_LT(peak, 32767 * 95 / 100);  // never clipped
        if (!Loops(c.name)) {
            EXPECT_LT(std::abs(pcm.front()), 200);
            EXPECT_LT(std::abs(pcm.back()), 200);
        }
    }
    EXPECT_TRUE(Synthesize("no such clip").empty());
}

TEST(Clips, CountdownBeepsOnEachSecondAndItsFourthIsHigher) {
    const Pcm pcm = Countdown();
    const double loud = Rms(pcm, 0.0, 0.12);
    for (int second = 0; second < 4; ++second) {
        SCOPED_TRACE(second);
        EXPECT_GT(Rms(pcm, second, second + 0.12), loud * 0.7);
        // The gap is measured only between beeps: a clip may end 3.2 s in, before a fourth gap's
        // window.
        if (second < 3) {
            EXPECT_LT(Rms(pcm, second + 0.3, second + 0.95), loud * 0.02);  // silence between
        }
    }
    // Both windows last 0.1 s, so their counts compare directly: 100 crossings in the first beep
    // ask for more than 125 in the fourth.
    EXPECT_GT(ZeroCrossings(pcm, 3.0, 3.1), ZeroCrossings(pcm, 0.0, 0.1) * 5 / 4);
}

TEST(Clips, MenuMusicLoopsWithoutSeamOrGap) {
    const Pcm pcm = MenuMusic();
    ASSERT_GE(Seconds(pcm), 20.0);
    int largestStep = 0;
    for (std::size_t i = 1; i < pcm.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(pcm[i] - pcm[i - 1]));
    }
    // From the last sample to the first is a step like any other.
    EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep);
    // No quiet gap anywhere, the seam included: the music plays on round the loop.
    const double overall = Rms(pcm, 0.0, Seconds(pcm));
    for (double t = 0.0; t + 1.0 <= Seconds(pcm); t += 0.5) {
        EXPECT_GT(Rms(pcm, t, t + 1.0), overall * 0.3) << "at " << t;
    }
    // The last half second followed by the first puts the join in the middle of a one-second
    // window. The length asserted above keeps both ranges inside the clip.
    Pcm seam(pcm.end() - kSampleRate / 2, pcm.end());
    seam.insert(seam.end(), pcm.begin(), pcm.begin() + kSampleRate / 2);
    EXPECT_GT(Rms(seam, 0.0, 1.0), overall * 0.3);
}

}  // namespace
}  // namespace mathquiz::audio
