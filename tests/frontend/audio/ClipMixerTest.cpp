// The sound output's channels: clips sound together, summed and held within 16 bits; a
// loop runs on round its end; each owner stops only its own sounds; a full set of
// channels leaves a new clip unplayed; the mix is silent (the device may stand still)
// exactly while no clip sounds.

#include "frontend/audio/ClipMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace mathquiz::audio {
namespace {

Pcm Mixed(ClipMixer& mixer, std::size_t count) {
    Pcm out(count, 7);  // anything left unwritten would show
    mixer.Mix(out.data(), count);
    return out;
}

TEST(ClipMixer, ClipsSoundTogetherAndEachEndsOnItsOwn) {
    ClipMixer mixer;
    const Pcm low{100, 200, 300};
    const Pcm high{30000, 30000, 30000, 30000, 30000};
    const Pcm deep{-30000, -30000, -30000, -30000, -30000};
    int a = 0;
    int b = 0;
    int c = 0;
    mixer.Start(&a, low, false);
    mixer.Start(&b, high, false);
    EXPECT_EQ(Mixed(mixer, 4), (Pcm{30100, 30200, 30300, 30000}));
    EXPECT_FALSE(mixer.Sounding(&a));  // done after its last sample
    EXPECT_TRUE(mixer.Sounding(&b));
    mixer.Start(&a, high, false);
    mixer.Start(&c, high, false);
    // Summed beyond full scale: held at it, not wrapped round to the other sign.
    EXPECT_EQ(Mixed(mixer, 3), (Pcm{32767, 32767, 32767}));
    mixer.Halt(&a);
    mixer.Halt(&c);
    mixer.Start(&a, deep, false);
    mixer.Start(&c, deep, false);
    EXPECT_EQ(Mixed(mixer, 2), (Pcm{-32768, -32768}));
    mixer.Halt(&a);
    mixer.Halt(&c);
    EXPECT_EQ(Mixed(mixer, 3), (Pcm{0, 0, 0}));  // b ended after its fifth sample
}

TEST(ClipMixer, ALoopRunsOnRoundItsEndUntilItsOwnerHaltsIt) {
    ClipMixer mixer;
    const Pcm loop{1, 2, 3};
    const Pcm other{10, 10};
    int music = 0;
    int click = 0;
    mixer.Start(&music, loop, true);
    mixer.Start(&click, other, false);
    // Longer than one part of the mix, so the loop also wraps between parts.
    const Pcm out = Mixed(mixer, 3000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        ASSERT_EQ(out[i], static_cast<int>(i % 3) + 1 + (i < 2 ? 10 : 0)) << "at " << i;
    }
    mixer.Halt(&click);  // another owner's halt leaves the loop alone
    EXPECT_TRUE(mixer.Sounding(&music));
    EXPECT_EQ(Mixed(mixer, 3), (Pcm{1, 2, 3}));
    mixer.Halt(&music);
    EXPECT_FALSE(mixer.Sounding(&music));
    EXPECT_EQ(Mixed(mixer, 2), (Pcm{0, 0}));
}

TEST(ClipMixer, WithEveryChannelBusyANewClipIsNotPlayed) {
    ClipMixer mixer;
    const Pcm one{1, 1};
    std::vector<int> owners(ClipMixer::kChannels + 1);
    for (int& owner : owners) {
        mixer.Start(&owner, one, true);
    }
    EXPECT_FALSE(mixer.Sounding(&owners.back()));
    EXPECT_EQ(Mixed(mixer, 1), (Pcm{static_cast<std::int16_t>(ClipMixer::kChannels)}));
    mixer.Halt(&owners.front());  // a freed channel takes the next clip
    mixer.Start(&owners.back(), one, false);
    EXPECT_TRUE(mixer.Sounding(&owners.back()));
}

TEST(ClipMixer, IsSilentExactlyWhileNoClipSounds) {
    ClipMixer mixer;
    const Pcm click{5, 6, 7};
    const Pcm music{1, -1};
    int button = 0;
    int menu = 0;
    EXPECT_TRUE(mixer.Silent());  // nothing started: the device need not run
    mixer.Start(&button, Pcm{}, false);
    EXPECT_TRUE(mixer.Silent());  // an empty clip takes no channel

    // A clip started on a silent mix is heard from its first sample.
    mixer.Start(&button, click, false);
    EXPECT_FALSE(mixer.Silent());
    EXPECT_EQ(Mixed(mixer, 2), (Pcm{5, 6}));
    EXPECT_FALSE(mixer.Silent());  // its last sample is still to come
    // The mix that passes its last sample writes it, and silence after it.
    EXPECT_EQ(Mixed(mixer, 4), (Pcm{7, 0, 0, 0}));
    EXPECT_TRUE(mixer.Silent());

    // The music keeps the mix sounding round its loop, a click ending meanwhile or not,
    // until it is switched off; halting the click leaves it sounding.
    mixer.Start(&menu, music, true);
    mixer.Start(&button, click, false);
    EXPECT_EQ(Mixed(mixer, 5), (Pcm{6, 5, 8, -1, 1}));
    EXPECT_FALSE(mixer.Silent());
    mixer.Start(&button, click, false);
    mixer.Halt(&button);
    EXPECT_FALSE(mixer.Silent());
    mixer.Halt(&menu);
    EXPECT_TRUE(mixer.Silent());
    // Switched on again, the music starts over from its first sample.
    mixer.Start(&menu, music, true);
    EXPECT_FALSE(mixer.Silent());
    EXPECT_EQ(Mixed(mixer, 3), (Pcm{1, -1, 1}));
}

}  // namespace
}  // namespace mathquiz::audio
