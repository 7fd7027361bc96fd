#include "frontend/audio/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "frontend/audio/ClipMixer.h"
#include "frontend/audio/Clips.h"
#include "platform/Media.h"

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define MATHQUIZ_QUIET_STDERR 1
#endif

namespace mathquiz::audio {
namespace {

constexpr int kChunkSamples = 1024;  // about 23 ms of latency at 44.1 kHz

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

// Plays the clips on SDL's own sound device through a ClipMixer. The short clips are made before
// the first frame; the music, on a thread of its own, and a play asked for before it is
// ready starts when it is. The device's callback runs on SDL's sound thread: everything
// it reads is changed only while the device is locked, and the clips' samples, once
// made, stay where they are until the output closes.
//
// The device stands paused while nothing sounds (the music off or not yet made, no clip
// playing): a paused device asks for no mix. A clip's start resumes it under the same
// lock that hands the clip to the mixer, so the first mix after it begins at the clip's
// first sample; the mix that passes the last sample of the last clip pauses it, after the
// clip's end has been written.
class DeviceOutput : public platform::AudioOutput {
  public:
    DeviceOutput() = default;
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;
    ~DeviceOutput() override {
        if (device_ != 0) {
            worker_.join();
            SDL_CloseAudioDevice(device_);  // waits for the callback to be done
        }
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    // Starts the sound system and opens the default device in our own format exactly (no
    // changes allowed: SDL converts for the device), paused until a clip starts; false,
    // with SDL's error, if it cannot.
    bool Open() {
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started_) {
            return false;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = kChunkSamples;
        wanted.callback = Fill;
        wanted.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0) {
            return false;
        }
        for (std::string_view name : ClipNames()) {
            Clip& clip = clips_[std::string(name)];
            if (!Loops(name)) {
                clip.pcm = Synthesize(name);
                clip.ready = true;
            }
        }
        worker_ = std::thread([this] { MakeLoops(); });
        return true;
    }

    // The device asks for `bytes` of 16-bit samples. It calls this holding its own lock,
    // which SDL takes again on the same thread, so the pause can be asked for here.
    static void SDLCALL Fill(void* self, Uint8* stream, int bytes) {
        auto* output = static_cast<DeviceOutput*>(self);
        output->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                           static_cast<std::size_t>(bytes) / 2);
        if (output->mixer_.Silent()) {
            SDL_PauseAudioDevice(output->device_, 1);
        }
    }

    void Play(platform::SoundSource& source) override {
        const std::lock_guard lock(mutex_);
        auto it = clips_.find(source.clip);
        if (it == clips_.end()) {
            return;
        }
        Halt(source);  // playing again starts the clip over
        const Clip& clip = it->second;
        if (!clip.ready) {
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
    struct Clip {
        Pcm pcm;
        bool ready = false;  // false until synthesized
    };
    void MakeLoops() {
        for (std::string_view name : ClipNames()) {
            if (!Loops(name)) {
                continue;
            }
            Pcm pcm = Synthesize(name);
            const std::lock_guard lock(mutex_);
            Clip& clip = clips_[std::string(name)];
            clip.pcm = std::move(pcm);
            clip.ready = true;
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
        SDL_LockAudioDevice(device_);
        mixer_.Start(&source, clip.pcm, source.loop);
        if (!mixer_.Silent()) {
            SDL_PauseAudioDevice(device_, 0);
        }
        SDL_UnlockAudioDevice(device_);
    }

    // Stops the source's sound, or forgets that it waits for its clip.
    void Halt(const platform::SoundSource& source) {
        std::erase(waiting_, &source);
        SDL_LockAudioDevice(device_);
        mixer_.Halt(&source);
        SDL_UnlockAudioDevice(device_);
    }

    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::mutex mutex_;                             // between the game's thread and the music's
    std::unordered_map<std::string, Clip> clips_;  // every entry made before the thread starts
    std::vector<platform::SoundSource*> waiting_;  // loops asked for before their clip was made
    ClipMixer mixer_;                              // the sound thread's, under the device's lock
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
    auto output = std::make_unique<DeviceOutput>();
    bool opened = false;
    {
        const QuietStderr quiet;
        opened = output->Open();
    }
    if (!opened) {
        log << "mathquiz: no sound (" << SDL_GetError() << ")\n";
        return std::make_unique<SilentOutput>();
    }
    return output;
}

}  // namespace mathquiz::audio
