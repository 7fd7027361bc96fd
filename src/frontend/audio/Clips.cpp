#include "frontend/audio/Clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>

namespace mathquiz::audio {
namespace {

constexpr double kRate = kSampleRate;
constexpr double kPi = std::numbers::pi;

// Float is plenty for a mix that ends in 16 bits, and halves the music's working memory.
using Mix = std::vector<float>;

std::size_t SamplesOf(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// The colour and the shape of a note.
struct Voice {
    std::vector<double> partials{1.0};  // amplitudes of the harmonics 1, 2, 3, ...
    double attack = 0.01;               // seconds of rise from silence
    double decay = 0.0;                 // time constant of the fall after the rise; 0 holds
    double release = 0.05;              // the note's last seconds fade to silence
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // share of the frequency
};

// A smooth rise from 0 to 1 over u in [0, 1], flat at both ends.
double Smooth(double u) {
    return u * u * (3.0 - 2.0 * u);
}

// One note of `length` seconds (its release included) as it sounds, a sample at a time:
// one period of its wave, its harmonics summed, read at the note's pitch, under its
// envelope.
class Note {
  public:
    Note(double length, double freq, double amp, const Voice& v)
        : count_(SamplesOf(length)),
          attack_(v.attack),
          release_(v.release),
          releaseAt_(length - v.release),
          vibratoHz_(v.vibratoHz),
          vibratoDepth_(v.vibratoDepth),
          increment_(freq * kTable / kRate),
          fall_(v.decay > 0.0 ? std::exp(-1.0 / kRate / v.decay) : 1.0) {
        for (std::size_t h = 0; h < v.partials.size(); ++h) {
            const double f = freq * static_cast<double>(h + 1);
            if (f > kRate * 0.45 || v.partials[h] == 0.0) {
                continue;  // above what the rate can hold
            }
            for (std::size_t k = 0; k < kTable; ++k) {
                table_[k] += amp * v.partials[h] *
                             std::sin(2.0 * kPi * static_cast<double>((h + 1) * k) / kTable);
            }
        }
        table_[kTable] = table_[0];
    }

    bool Done() const { return played_ >= count_; }

    // Adds the note's next samples to out[0 .. count), or only moves on when out is null;
    // stops early where the note ends.
    void Play(float* out, std::size_t count) {
        constexpr double kStep = 1.0 / kRate;
        count = std::min(count, count_ - played_);
        for (std::size_t j = 0; j < count; ++j, ++played_) {
            const double t = static_cast<double>(played_) * kStep;
            double env;
            if (t < attack_) {
                env = Smooth(t / attack_);
            } else {
                env = decayed_;
                decayed_ *= fall_;
            }
            if (t > releaseAt_ && release_ > 0.0) {
                env *= 1.0 - Smooth(std::min(1.0, (t - releaseAt_) / release_));
            }
            if (out != nullptr) {
                const auto k = static_cast<std::size_t>(phase_);
                const double u = phase_ - static_cast<double>(k);
                out[j] += static_cast<float>(env * (table_[k] + (table_[k + 1] - table_[k]) * u));
            }
            const double wobble = vibratoDepth_ > 0.0
                                      ? 1.0 + vibratoDepth_ * std::sin(2.0 * kPi * vibratoHz_ * t)
                                      : 1.0;
            phase_ += increment_ * wobble;
            while (phase_ >= static_cast<double>(kTable)) {
                phase_ -= static_cast<double>(kTable);
            }
        }
    }

  private:
    static constexpr std::size_t kTable = 4096;
    std::array<double, kTable + 1> table_{};
    std::size_t count_;
    std::size_t played_ = 0;
    double attack_, release_, releaseAt_, vibratoHz_, vibratoDepth_, increment_, fall_;
    double decayed_ = 1.0;
    double phase_ = 0.0;
};

// Adds one note of `length` seconds from `start`; what would run past the mix's end is cut.
void AddNote(Mix& mix, double start, double length, double freq, double amp, const Voice& v) {
    const std::size_t at = SamplesOf(start);
    if (at < mix.size()) {
        Note(length, freq, amp, v).Play(mix.data() + at, mix.size() - at);
    }
}

// Scales the samples so that the loudest sits at `peak` of full scale. `each(sink)` hands
// every sample in order to sink(i, value); it runs twice, once to find the loudest and
// once to write, so the samples need not be kept anywhere but in the result.
template <class Samples>
Pcm ToPcm(std::size_t count, const Samples& each, double peak) {
    double loudest = 0.0;
    each([&loudest](std::size_t, double v) { loudest = std::max(loudest, std::abs(v)); });
    const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
    Pcm pcm(count);
    each([&pcm, scale](std::size_t i, double v) {
        pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(v * scale), -32767L, 32767L));
    });
    return pcm;
}

Pcm ToPcm(const Mix& mix, double peak) {
    const auto each = [&mix](const auto& sink) {
        for (std::size_t i = 0; i < mix.size(); ++i) {
            sink(i, static_cast<double>(mix[i]));
        }
    };
    return ToPcm(mix.size(), each, peak);
}

// A note of a loop, placed by its first sample.
struct LoopNote {
    std::size_t start;
    double length, freq, amp;
    const Voice* voice;
};

// A loop of `size` samples, made a short block at a time and never held whole in float:
// every note sounds from its start, and what runs past the end goes on at the start;
// an echo of `delays` (samples, with their gains) is taken round the loop, so the end runs
// on into the start. Hands every sample in order to sink(i, value).
template <class Sink>
void StreamLoop(std::size_t size, const std::vector<LoopNote>& notes,
                const std::array<std::pair<std::size_t, double>, 2>& delays, const Sink& sink) {
    const auto n = static_cast<std::ptrdiff_t>(size);
    std::size_t longest = 1;
    for (const auto& [delay, gain] : delays) {
        longest = std::max(longest, delay + 1);
    }
    // The echo at the start hears the end of the lap before, so the stream starts there;
    // the notes of that lap whose tails ring on sound in it too.
    const std::ptrdiff_t from = -static_cast<std::ptrdiff_t>(longest);
    struct Entry {
        std::ptrdiff_t start;
        const LoopNote* note;
    };
    std::vector<Entry> entries;
    for (const LoopNote& note : notes) {
        const auto start = static_cast<std::ptrdiff_t>(note.start % size);
        const auto count = static_cast<std::ptrdiff_t>(SamplesOf(note.length));
        for (const std::ptrdiff_t lap : {-n, std::ptrdiff_t{0}}) {
            if (start + lap + count > from) {
                entries.push_back({start + lap, &note});
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.start < b.start; });

    constexpr std::ptrdiff_t kBlock = 4096;
    Mix block(kBlock);
    Mix past(longest);  // the dry samples of the last `longest` positions, round a ring
    // Each note apart, so that a note joining them moves no other's wave (a note holds
    // one period of its wave, 32 KiB): growing a list of the notes themselves would hold
    // every note twice for a moment, at the music's peak of memory.
    std::vector<std::unique_ptr<Note>> sounding;
    std::size_t next = 0;
    for (std::ptrdiff_t t = from; t < n; t += kBlock) {
        const std::ptrdiff_t length = std::min(kBlock, n - t);
        std::fill(block.begin(), block.end(), 0.0f);
        for (const auto& note : sounding) {
            note->Play(block.data(), static_cast<std::size_t>(length));
        }
        std::erase_if(sounding, [](const auto& note) { return note->Done(); });
        for (; next < entries.size() && entries[next].start < t + length; ++next) {
            const LoopNote& at = *entries[next].note;
            auto note = std::make_unique<Note>(at.length, at.freq, at.amp, *at.voice);
            std::ptrdiff_t offset = entries[next].start - t;
            if (offset < 0) {
                note->Play(nullptr, static_cast<std::size_t>(-offset));
                offset = 0;
            }
            note->Play(block.data() + offset, static_cast<std::size_t>(length - offset));
            if (!note->Done()) {
                sounding.push_back(std::move(note));
            }
        }
        const auto ring = static_cast<std::ptrdiff_t>(longest);
        for (std::ptrdiff_t j = 0; j < length; ++j) {
            const std::ptrdiff_t at = t + j;
            const float dry = block[static_cast<std::size_t>(j)];
            if (at >= 0) {
                double wet = static_cast<double>(dry);
                for (const auto& [delay, gain] : delays) {
                    const auto d = static_cast<std::ptrdiff_t>(delay);
                    wet += gain * past[static_cast<std::size_t>((at - d + 2 * ring) % ring)];
                }
                sink(static_cast<std::size_t>(at), wet);
            }
            past[static_cast<std::size_t>((at + 2 * ring) % ring)] = dry;
        }
    }
}

}  // namespace

Pcm RightChime() {
    Mix mix(SamplesOf(0.75), 0.0);
    const Voice bell{{1.0, 0.3, 0.1}, 0.004, 0.2, 0.1};
    AddNote(mix, 0.0, 0.5, Midi(88), 0.5, bell);    // E6
    AddNote(mix, 0.09, 0.66, Midi(95), 0.5, bell);  // B6
    return ToPcm(mix, 0.7);
}

Pcm WrongBuzz() {
    Mix mix(SamplesOf(0.48), 0.0);
    const Voice buzz{{1.0, 0.5, 0.35, 0.2, 0.12}, 0.02, 0.0, 0.08};
    AddNote(mix, 0.0, 0.17, 155.0, 0.5, buzz);
    AddNote(mix, 0.2, 0.26, 130.0, 0.5, buzz);
    return ToPcm(mix, 0.5);
}

Pcm DefeatPhrase() {
    Mix mix(SamplesOf(1.8), 0.0);
    const Voice step{{1.0, 0.4, 0.2, 0.1}, 0.02, 0.0, 0.06};
    Voice last = step;
    last.release = 0.55;
    last.vibratoHz = 5.0;
    last.vibratoDepth = 0.006;
    AddNote(mix, 0.0, 0.28, Midi(67), 0.5, step);   // G4
    AddNote(mix, 0.28, 0.28, Midi(65), 0.5, step);  // F4
    AddNote(mix, 0.56, 0.28, Midi(63), 0.5, step);  // E flat 4
    AddNote(mix, 0.84, 0.94, Midi(60), 0.5, last);  // C4
    return ToPcm(mix, 0.65);
}

Pcm VictoryFanfare() {
    Mix mix(SamplesOf(1.35), 0.0);
    const Voice brass{{1.0, 0.6, 0.45, 0.3, 0.2, 0.12}, 0.02, 0.0, 0.04};
    Voice held = brass;
    held.release = 0.45;
    AddNote(mix, 0.0, 0.13, Midi(72), 0.4, brass);   // C5
    AddNote(mix, 0.13, 0.13, Midi(76), 0.4, brass);  // E5
    AddNote(mix, 0.26, 0.13, Midi(79), 0.4, brass);  // G5
    AddNote(mix, 0.39, 0.94, Midi(84), 0.4, held);   // C6 over its chord
    AddNote(mix, 0.39, 0.94, Midi(76), 0.2, held);
    AddNote(mix, 0.39, 0.94, Midi(79), 0.2, held);
    return ToPcm(mix, 0.7);
}

Pcm NewBestCheer() {
    // A quick sparkle up two octaves of the major chord, then a bright chord that rings.
    Mix mix(SamplesOf(1.1), 0.0);
    const Voice bell{{1.0, 0.0, 0.35, 0.0, 0.15}, 0.004, 0.18, 0.06};
    Voice ring = bell;
    ring.decay = 0.35;
    ring.release = 0.3;
    const std::array<int, 6> climb{72, 76, 79, 84, 88, 91};  // C5 E5 G5 C6 E6 G6
    for (std::size_t i = 0; i < climb.size(); ++i) {
        AddNote(mix, 0.07 * static_cast<double>(i), 0.2, Midi(climb[i]), 0.35, bell);
    }
    for (int note : {84, 88, 91, 96}) {  // C6 E6 G6 C7
        AddNote(mix, 0.45, 0.65, Midi(note), 0.22, ring);
    }
    return ToPcm(mix, 0.6);
}

Pcm Countdown() {
    Mix mix(SamplesOf(3.6), 0.0);
    const Voice beep{{1.0, 0.3}, 0.005, 0.0, 0.05};
    const Voice go{{1.0, 0.3, 0.1}, 0.005, 0.25, 0.1};
    for (int second = 0; second < 3; ++second) {
        AddNote(mix, second, 0.16, Midi(81), 0.5, beep);  // A5
    }
    AddNote(mix, 3.0, 0.55, Midi(88), 0.6, go);  // E6, the start
    return ToPcm(mix, 0.65);
}

Pcm Click() {
    Mix mix(SamplesOf(0.035), 0.0);
    AddNote(mix, 0.0, 0.035, 2200.0, 0.6, Voice{{1.0, 0.2}, 0.0006, 0.004, 0.005});
    // A breath of noise gives the tick its edge.
    std::uint32_t noise = 12345u;
    for (std::size_t i = 0; i < SamplesOf(0.006); ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double t = static_cast<double>(i) / kRate;
        const double n = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
        mix[i] += static_cast<float>(0.25 * n * std::sin(kPi * t / 0.006));
    }
    return ToPcm(mix, 0.5);
}

Pcm Tick() {
    // A soft wooden tick, lower and rounder than the click, quick to fade.
    Mix mix(SamplesOf(0.12), 0.0);
    AddNote(mix, 0.0, 0.12, Midi(79), 0.6, Voice{{1.0, 0.3, 0.08}, 0.002, 0.03, 0.04});  // G5
    return ToPcm(mix, 0.4);
}

Pcm MenuMusic() {
    // Sixteen bars at 72 beats a minute, two bars to a chord: a first phrase over C,
    // A minor 7, F major 7 and G, and an answering one over F major 7, C, A minor 7 and
    // G, which leads back to the start.
    constexpr double kBeat = 60.0 / 72.0;
    constexpr int kBeats = 64;
    const std::size_t size = SamplesOf(kBeat * kBeats);
    std::vector<LoopNote> notes;
    const auto add = [&notes](double start, double length, double freq, double amp,
                              const Voice& voice) {
        notes.push_back({SamplesOf(start), length, freq, amp, &voice});
    };

    const Voice pad{{1.0, 0.25, 0.08}, 0.9, 0.0, 1.3};
    const Voice bass{{1.0, 0.5, 0.2}, 0.02, 1.4, 0.4};
    const Voice pluck{{1.0, 0.15, 0.1}, 0.012, 0.6, 0.25};

    constexpr std::array<int, 4> kC{48, 55, 64, 67};
    constexpr std::array<int, 4> kAm7{45, 52, 60, 67};
    constexpr std::array<int, 4> kFmaj7{41, 48, 57, 64};
    constexpr std::array<int, 4> kG{43, 50, 62, 67};
    const std::array<std::array<int, 4>, 8> chords{kC, kAm7, kFmaj7, kG, kFmaj7, kC, kAm7, kG};
    const std::array<int, 8> roots{36, 33, 41, 43, 41, 36, 33, 43};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double at = static_cast<double>(c) * 8.0 * kBeat;
        for (int note : chords[c]) {
            // Each chord swells in and rings on into the next one; the last into the first.
            add(at, 8.0 * kBeat + 1.2, Midi(note), 0.09, pad);
        }
        add(at, 3.6, Midi(roots[c]), 0.16, bass);
        add(at + 4.0 * kBeat, 3.6, Midi(roots[c]), 0.12, bass);
    }

    struct Note {
        double beat;
        int midi;
        double beats;
    };
    // C major pentatonic only: C D E G A.
    const Note melody[] = {
        // the first phrase
        {0, 76, 1},
        {1, 79, 1},
        {2, 81, 1.5},
        {3.5, 79, 0.5},
        {4, 76, 2},
        {6, 74, 1},
        {7, 72, 1},
        {8, 72, 1},
        {9, 76, 1},
        {10, 81, 2},
        {12, 79, 1},
        {13, 76, 1},
        {14, 74, 2},
        {16, 72, 1},
        {17, 74, 1},
        {18, 76, 1.5},
        {19.5, 79, 0.5},
        {20, 81, 2},
        {22, 84, 1},
        {23, 81, 1},
        {24, 79, 2},
        {26, 76, 1},
        {27, 74, 1},
        {28, 74, 0.5},
        {28.5, 76, 0.5},
        {29, 74, 3},
        // the answer
        {32, 81, 2},
        {34, 79, 1},
        {35, 81, 1},
        {36, 84, 2},
        {38, 81, 1},
        {39, 79, 1},
        {40, 76, 1.5},
        {41.5, 79, 0.5},
        {42, 76, 1},
        {43, 74, 1},
        {44, 72, 3},
        {48, 72, 1},
        {49, 76, 1},
        {50, 79, 1},
        {51, 81, 1},
        {52, 84, 2},
        {54, 81, 1},
        {55, 79, 1},
        {56, 74, 2},
        {58, 76, 1},
        {59, 79, 1},
        {60, 74, 3},
    };
    for (const Note& n : melody) {
        add(n.beat * kBeat, n.beats * kBeat + 0.9, Midi(n.midi), 0.2, pluck);
    }

    // A soft echo, taken round the loop so that the end runs on into the start.
    const std::array<std::pair<std::size_t, double>, 2> echo{
        {{SamplesOf(0.75 * kBeat), 0.25}, {SamplesOf(1.5 * kBeat), 0.1}}};
    const auto each = [&](const auto& sink) { StreamLoop(size, notes, echo, sink); };
    // Quieter than the game's sounds, which play over it.
    return ToPcm(size, each, 0.35);
}

std::span<const std::string_view> ClipNames() {
    static constexpr std::array<std::string_view, 9> names{
        "right", "wrong", "defeat", "victory", "newbest", "countdown", "click", "tick", "music"};
    return names;
}

Pcm Synthesize(std::string_view name) {
    if (name == "right") {
        return RightChime();
    }
    if (name == "wrong") {
        return WrongBuzz();
    }
    if (name == "defeat") {
        return DefeatPhrase();
    }
    if (name == "victory") {
        return VictoryFanfare();
    }
    if (name == "newbest") {
        return NewBestCheer();
    }
    if (name == "countdown") {
        return Countdown();
    }
    if (name == "click") {
        return Click();
    }
    if (name == "tick") {
        return Tick();
    }
    if (name == "music") {
        return MenuMusic();
    }
    return {};
}

bool Loops(std::string_view name) {
    return name == "music";
}

}  // namespace mathquiz::audio
