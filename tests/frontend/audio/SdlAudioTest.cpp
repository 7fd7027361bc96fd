// The sound output: sources learn their clip's length and loop where they loop; without
// a sound device the game goes on silently after one line in the log.

#include "frontend/audio/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Media.h"
#include "support/Frames.h"

namespace mathquiz::audio {
namespace {

using test::RunFor;

// Borrowed pointers into the scene's objects, set when the scene is built and not to be used once
// the engine is gone.
struct Sources {
    platform::SoundSource* countdown = nullptr;
    platform::SoundSource* music = nullptr;
};

// The scene's builder keeps a reference to the caller's struct, so that struct must outlive the
// engine. Loading the scene here fills both pointers before the caller uses them.
std::unique_ptr<platform::Engine> SceneWithSources(Sources& sources) {
    auto engine = std::make_unique<platform::Engine>(std::vector<platform::SceneDefinition>{
        {"One", [&sources](platform::Engine& e) {
             sources.countdown = &e.CreateObject("countdown").AddComponent<platform::SoundSource>();
             sources.countdown->clip = "countdown";
             sources.music = &e.CreateObject("music").AddComponent<platform::SoundSource>();
             sources.music->clip = "music";
             sources.music->loop = true;
         }}});
    engine->LoadSceneNow(0);
    return engine;
}

TEST(SdlAudio, SourcesPlayTheirClipsForTheClipsLengthAndLoopsPlayOnUntilStopped) {
    // SDL reads its driver's name from the environment, so this comes before the output is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::ostringstream log;
    auto output = OpenAudio(log);
    EXPECT_EQ(log.str(), "");
    Sources s;
    auto engine = SceneWithSources(s);
    engine->SetAudioOutput(output.get());
    s.countdown->Play();
    s.music->Play();
    EXPECT_NEAR(s.countdown->length, 3.6f, 0.01f);
    // 3.3 s is short of the clip's 3.6 s; the next 0.5 s brings it to 3.8 s, past the end.
    RunFor(*engine, 3.3f);
    EXPECT_TRUE(s.countdown->IsPlaying());
    RunFor(*engine, 0.5f);
    EXPECT_FALSE(s.countdown->IsPlaying());
    RunFor(*engine, 30.0f);
    EXPECT_TRUE(s.music->IsPlaying());
    s.music->Stop();
    EXPECT_FALSE(s.music->IsPlaying());
    engine.reset();  // the sources let go of the output before it closes
}

TEST(SdlAudio, WithoutASoundDeviceTheGameGoesOnSilentlyAfterOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::ostringstream log;
    auto output = OpenAudio(log);
    ASSERT_NE(output, nullptr);
    const std::string said = log.str();
    // Needed beside the next check, which an empty log would pass: size() - 1 wraps round to npos,
    // just what find returns.
    EXPECT_FALSE(said.empty());
    EXPECT_EQ(said.find('\n'), said.size() - 1);  // exactly one line
    Sources s;
    auto engine = SceneWithSources(s);
    engine->SetAudioOutput(output.get());
    s.countdown->Play();
    // The length is known without a device too, so the source still counts as playing after 1 s.
    EXPECT_NEAR(s.countdown->length, 3.6f, 0.01f);
    RunFor(*engine, 1.0f);
    EXPECT_TRUE(s.countdown->IsPlaying());
    engine.reset();
    // The environment belongs to the whole process, so a later test would otherwise inherit the
    // unknown driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace mathquiz::audio
