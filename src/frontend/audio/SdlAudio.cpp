#include "frontend/audio/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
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
#include "frontend/audio/DevicePlan.h"
#include "platform/Media.h"

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define MATHQUIZ_QUIET_STDERR 1
#endif

namespace mathquiz::audio {
namespace {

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
// ready starts when it is. The device's callback runs on SDL's sound thread and mixes
// under mix_, as every change of the mixer is made; the clips' samples, once made, stay
// where they are until the output closes.
//
// SDL's sound thread wakes for every buffer while its device is open, paused or not, so
// the device is closed while nothing sounds and opened again as a clip starts, with the
// buffer its DevicePlan asks for. A keeper thread does the opening and closing, so the
// game's thread never waits for the device; it sleeps until a sound starts or stops or
// the plan's next check is due. A new device is opened before the old one closes, where
// the driver lets two be open, so the music plays on across the change; the mixer hands
// the mix to the new one, and the old one's last calls write silence.
class DeviceOutput : public platform::AudioOutput {
  public:
    DeviceOutput() = default;
    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;
    ~DeviceOutput() override {
        if (worker_.joinable()) {
            worker_.join();
        }
        if (keeper_.joinable()) {
            {
                const std::lock_guard lock(mix_);
                closing_ = true;
            }
            woken_.notify_one();
            keeper_.join();
        }
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);  // waits for the callback to be done
        }
        if (started_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    // Starts the sound system and opens the default device in our own format exactly (no
    // changes allowed: SDL converts for the device), to learn that it can be; false, with
    // SDL's error, if it cannot. The device closes again after a quiet spell.
    bool Open() {
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started_) {
            return false;
        }
        device_ = OpenDevice(DevicePlan::kClipFrames, 0);
        if (device_ == 0) {
            return false;
        }
        frames_ = DevicePlan::kClipFrames;
        plan_.Opened(frames_);
        plan_.Stopped(Now());
        for (std::string_view name : ClipNames()) {
            Clip& clip = clips_[std::string(name)];
            if (!Loops(name)) {
                clip.pcm = Synthesize(name);
                clip.ready = true;
            }
        }
        worker_ = std::thread([this] { MakeLoops(); });
        keeper_ = std::thread([this] { Keep(); });
        return true;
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
    // What one opened device's callback is given: the mix goes to the device of the
    // output's current generation only.
    struct Line {
        DeviceOutput* output = nullptr;
        unsigned generation = 0;
    };

    static double Now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // The device asks for `bytes` of 16-bit samples.
    static void SDLCALL Fill(void* data, Uint8* stream, int bytes) {
        const Line& line = *static_cast<const Line*>(data);
        DeviceOutput& output = *line.output;
        const std::lock_guard lock(output.mix_);
        if (line.generation == output.generation_) {
            output.mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                              static_cast<std::size_t>(bytes) / 2);
        } else {
            std::fill(stream, stream + bytes, Uint8{0});
        }
    }

    // Opens the default device with a buffer of `frames`, its callback fed as
    // `generation`, sounding; 0 when SDL cannot.
    SDL_AudioDeviceID OpenDevice(int frames, unsigned generation) {
        auto& line = lines_[generation % lines_.size()];
        line = Line{this, generation};
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = static_cast<Uint16>(frames);
        wanted.callback = Fill;
        wanted.userdata = &line;
        const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device != 0) {
            SDL_PauseAudioDevice(device, 0);
        }
        return device;
    }

    // The keeper thread: makes the device stand as the plan says, then sleeps until
    // woken or the plan's next check.
    void Keep() {
        std::unique_lock lock(mix_);
        while (!closing_) {
            const std::size_t left = mixer_.ClipSamplesLeft();
            const DevicePlan::Heard heard{left > 0, mixer_.Looping(),
                                          static_cast<double>(left) / kSampleRate};
            const int want = plan_.Want(Now(), heard);
            if (want != frames_) {
                lock.unlock();
                Change(want);
                lock.lock();
                plan_.Opened(frames_);
                if (frames_ == want) {
                    continue;  // what sounds may have changed meanwhile
                }
            }
            woke_ = false;
            const double next = plan_.NextCheck();
            if (next == DevicePlan::kNever) {
                woken_.wait(lock, [this] { return woke_ || closing_; });
            } else {
                const auto until = std::chrono::steady_clock::time_point(
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(next)));
                woken_.wait_until(lock, until, [this] { return woke_ || closing_; });
            }
        }
    }

    // Closes the device, or opens it anew with a buffer of `frames`: on the keeper's
    // thread, without mix_ (closing waits for the device's last callback).
    void Change(int frames) {
        const SDL_AudioDeviceID old = device_;
        SDL_AudioDeviceID next = 0;
        if (frames != 0) {
            next = OpenDevice(frames, generation_ + 1);
            if (next == 0 && old != 0) {
                // A driver with one device at a time: the old one goes first.
                SDL_CloseAudioDevice(old);
                device_ = 0;
                next = OpenDevice(frames, generation_ + 1);
            }
        }
        {
            const std::lock_guard lock(mix_);
            ++generation_;
            frames_ = next != 0 ? frames : 0;
        }
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
        }
        device_ = next;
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
        {
            const std::lock_guard lock(mix_);
            mixer_.Start(&source, clip.pcm, source.loop);
            woke_ = true;
        }
        woken_.notify_one();
    }

    // Stops the source's sound, or forgets that it waits for its clip.
    void Halt(const platform::SoundSource& source) {
        std::erase(waiting_, &source);
        bool stopped = false;
        {
            const std::lock_guard lock(mix_);
            if (mixer_.Sounding(&source)) {
                mixer_.Halt(&source);
                plan_.Stopped(Now());
                woke_ = stopped = true;
            }
        }
        if (stopped) {
            woken_.notify_one();
        }
    }

    bool started_ = false;
    std::mutex mutex_;                             // between the game's thread and the music's
    std::unordered_map<std::string, Clip> clips_;  // every entry made before the threads start
    std::vector<platform::SoundSource*> waiting_;  // loops asked for before their clip was made
    std::thread worker_;

    std::mutex mix_;  // the mixer, the plan and the generation, for every thread
    std::condition_variable woken_;
    ClipMixer mixer_;
    DevicePlan plan_;
    unsigned generation_ = 0;  // of the device that is fed
    int frames_ = 0;           // the open device's buffer; 0: closed
    bool woke_ = false;        // a sound started or stopped since the keeper last looked
    bool closing_ = false;
    std::array<Line, 2> lines_{};   // the devices' callbacks' data: the old and the new
    SDL_AudioDeviceID device_ = 0;  // the keeper's (and Open's, before it starts)
    std::thread keeper_;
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
