#include "frontend/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/audio/Clips.h"
#include "platform/Media.h"

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define MATHQUIZ_QUIET_STDERR 1
#endif

namespace mathquiz::audio {
namespace {

constexpr int kChannels = 16;
constexpr int kChunkSamples = 1024;  // about 23 ms of latency at 44.1 kHz

struct Clip {
    Pcm pcm;
    bool loops = false;
    Mix_Chunk* chunk = nullptr;  // null while silent
};

// Plays nothing: keeps the clip lengths so that IsPlaying still answers right.
class SilentOutput : public platform::AudioOutput {
  public:
    void Play(platform::SoundSource& source) override {
        auto it = lengths_.find(source.clip);
        if (it == lengths_.end()) {
            it = lengths_.emplace(source.clip, static_cast<float>(Seconds(Synthesize(source.clip))))
                     .first;
        }
        if (it->second > 0.0f) {
            source.length = it->second;
        }
    }
    void Stop(platform::SoundSource&) override {}

  private:
    std::unordered_map<std::string, float> lengths_;
};

class MixerOutput : public platform::AudioOutput {
  public:
    MixerOutput() {
        for (std::string_view name : ClipNames()) {
            Clip clip;
            clip.pcm = Synthesize(name);
            clip.loops = Loops(name);
            clips_.emplace(std::string(name), std::move(clip));
        }
    }
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput() override {
        Mix_HaltChannel(-1);
        for (auto& [name, clip] : clips_) {
            if (clip.chunk != nullptr) {
                Mix_FreeChunk(clip.chunk);
            }
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Makes the SDL_mixer chunks over the synthesized samples (which stay ours).
    void Load() {
        for (auto& [name, clip] : clips_) {
            clip.chunk =
                Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                  static_cast<Uint32>(clip.pcm.size() * sizeof(std::int16_t)));
        }
    }

    void Play(platform::SoundSource& source) override {
        auto it = clips_.find(source.clip);
        if (it == clips_.end() || it->second.chunk == nullptr) {
            return;
        }
        const Clip& clip = it->second;
        source.length = static_cast<float>(Seconds(clip.pcm));
        Halt(source);  // playing again starts the clip over
        const int channel = Mix_PlayChannel(-1, clip.chunk, source.loop ? -1 : 0);
        if (channel >= 0) {
            playing_[&source] = {channel, clip.chunk};
        }
    }

    void Stop(platform::SoundSource& source) override { Halt(source); }
    void Release(platform::SoundSource& source) override { Halt(source); }

  private:
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };

    // Stops the source's sound, if its channel still plays it (a finished channel may
    // have gone to another sound since).
    void Halt(platform::SoundSource& source) {
        auto it = playing_.find(&source);
        if (it == playing_.end()) {
            return;
        }
        const Playing p = it->second;
        playing_.erase(it);
        if (Mix_Playing(p.channel) != 0 && Mix_GetChunk(p.channel) == p.chunk) {
            bool shared = false;
            for (const auto& [other, q] : playing_) {
                shared = shared || q.channel == p.channel;
            }
            if (!shared) {
                Mix_HaltChannel(p.channel);
            }
        }
    }

    std::unordered_map<std::string, Clip> clips_;
    std::unordered_map<const platform::SoundSource*, Playing> playing_;
};

// While alive, what the sound libraries print on the standard error goes nowhere: ALSA
// reports a missing device there on its own, and the game says it once, in one line.
class QuietStderr {
  public:
    QuietStderr() {
#ifdef MATHQUIZ_QUIET_STDERR
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr() {
#ifdef MATHQUIZ_QUIET_STDERR
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
#endif
    }

  private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<platform::AudioOutput> OpenAudio(std::ostream& log) {
    bool failed = false;
    std::string failure;
    {
        const QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failed = true;
            failure = SDL_GetError();
        } else if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kChunkSamples, nullptr, 0) !=
                   0) {
            // Our own format exactly (no changes allowed): SDL converts for the device.
            failed = true;
            failure = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (failed) {
        log << "mathquiz: no sound (" << failure << ")\n";
        return std::make_unique<SilentOutput>();
    }
    Mix_AllocateChannels(kChannels);
    auto output = std::make_unique<MixerOutput>();
    output->Load();
    return output;
}

}  // namespace mathquiz::audio
