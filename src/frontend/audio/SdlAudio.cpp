#include "frontend/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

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
    Mix_Chunk* chunk = nullptr;  // null until synthesized
};

// Plays nothing: keeps the clip lengths so that IsPlaying still answers right. A loop
// plays on until stopped whatever its length, so it is never synthesized here.
class SilentOutput : public platform::AudioOutput {
  public:
    void Play(platform::SoundSource& source) override {
        if (source.loop || Loops(source.clip)) {
            return;
        }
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

// The short clips are made before the first frame; the music, which takes a good part
// of a second to make, on a thread of its own, and a play asked for before it is ready
// starts when it is. Everything the two threads share is under the mutex.
class MixerOutput : public platform::AudioOutput {
  public:
    MixerOutput() {
        for (std::string_view name : ClipNames()) {
            Clip& clip = clips_[std::string(name)];
            if (!Loops(name)) {
                clip.pcm = Synthesize(name);
                clip.chunk = Chunk(clip.pcm);
            }
        }
        worker_ = std::thread([this] { MakeLoops(); });
    }
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput() override {
        worker_.join();
        Mix_HaltChannel(-1);
        for (auto& [name, clip] : clips_) {
            if (clip.chunk != nullptr) {
                Mix_FreeChunk(clip.chunk);
            }
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(platform::SoundSource& source) override {
        const std::lock_guard lock(mutex_);
        auto it = clips_.find(source.clip);
        if (it == clips_.end()) {
            return;
        }
        Halt(source);  // playing again starts the clip over
        const Clip& clip = it->second;
        if (clip.chunk == nullptr) {
            if (source.loop) {
                waiting_.push_back(&source);
            }
            return;
        }
        Start(source, clip);
    }

    void Stop(platform::SoundSource& source) override {
        const std::lock_guard lock(mutex_);
        Halt(source);
    }
    void Release(platform::SoundSource& source) override {
        const std::lock_guard lock(mutex_);
        Halt(source);
    }

  private:
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };

    // A chunk over our own samples (they stay ours; SDL_mixer does not free them).
    static Mix_Chunk* Chunk(Pcm& pcm) {
        return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                                 static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
    }

    void MakeLoops() {
        for (std::string_view name : ClipNames()) {
            if (!Loops(name)) {
                continue;
            }
            Pcm pcm = Synthesize(name);
            const std::lock_guard lock(mutex_);
            Clip& clip = clips_[std::string(name)];
            clip.pcm = std::move(pcm);
            clip.chunk = Chunk(clip.pcm);
            std::vector<platform::SoundSource*> waiting;
            waiting.swap(waiting_);
            for (platform::SoundSource* source : waiting) {
                if (source->clip == name) {
                    Start(*source, clip);
                } else {
                    waiting_.push_back(source);
                }
            }
        }
    }

    void Start(platform::SoundSource& source, const Clip& clip) {
        source.length = static_cast<float>(Seconds(clip.pcm));
        const int channel = Mix_PlayChannel(-1, clip.chunk, source.loop ? -1 : 0);
        if (channel >= 0) {
            playing_[&source] = {channel, clip.chunk};
        }
    }

    // Stops the source's sound, if its channel still plays it (a finished channel may
    // have gone to another sound since), or forgets that it waits for its clip.
    void Halt(platform::SoundSource& source) {
        std::erase(waiting_, &source);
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

    std::mutex mutex_;
    std::unordered_map<std::string, Clip> clips_;  // every entry made before the thread starts
    std::unordered_map<const platform::SoundSource*, Playing> playing_;
    std::vector<platform::SoundSource*> waiting_;  // loops asked for before their clip was made
    std::thread worker_;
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
    return std::make_unique<MixerOutput>();
}

}  // namespace mathquiz::audio
