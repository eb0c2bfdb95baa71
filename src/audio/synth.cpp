// The mixing loops below are selects and clamps over long sample runs. The
// game never reads floating-point exception flags, so the compiler may ignore
// them here, which lets it vectorise those loops; no result changes.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("no-trapping-math")
#endif

#include "audio/synth.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define ZELK_WIDE_LOOPS __attribute__((target_clones("avx2", "default")))
#define ZELK_INLINE [[gnu::always_inline]] inline
#else
#define ZELK_WIDE_LOOPS
#define ZELK_INLINE inline
#endif

namespace {

constexpr double kRate = 44100.0;
constexpr int kKickSamples = 6615;   // 0.15 s
constexpr int kSnareSamples = 5292;  // 0.12 s
constexpr int kHatSamples = 1764;    // 0.04 s

// Reads an octave the way atoi does (optional sign, digits up to the first
// non-digit, none gives 0), but saturates instead of overflowing.
long long readOctave(const std::string& s, std::size_t pos) {
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
    long long value = 0;
    for (; pos < s.size() && s[pos] >= '0' && s[pos] <= '9'; ++pos)
        value = std::min(value * 10 + (s[pos] - '0'), static_cast<long long>(INT_MAX));
    return negative ? -value : value;
}

// Where each contribution lands: a sound that runs past the loop end wraps to
// its start. Calls fn(bufferIndex, firstSampleOfSound, runLength) per run.
template <class Fn>
void forEachRun(int loop, std::int64_t start, int length, Fn&& fn) {
    int pos = static_cast<int>(start % loop);
    for (int n = 0; n < length;) {
        const int run = std::min(length - n, loop - pos);
        fn(pos, n, run);
        n += run;
        pos = 0;
    }
}

// ---- tonal notes --------------------------------------------------------

template <bool kSquare>
inline double waveAt(double phase) {
    if constexpr (kSquare) return phase < 0.25 ? 1.0 : -1.0;
    return std::fabs(phase - 0.5) * 4.0 - 1.0;
}

// One sample of a note, every factor of the envelope included.
template <bool kSquare>
inline double noteSample(int n, double f, double d, double volume) {
    const double t = n / kRate;
    const double phase = std::fmod(t * f, 1.0);
    const double env = std::min(t / 0.005, 1.0) * std::min((d - t) / 0.03, 1.0) * (1.0 - 0.35 * t / d);
    return waveAt<kSquare>(phase) * env * volume;
}

// The same while t * f stays below 2^31: there the remainder by 1 is exactly
// what is left after the integer part, which the compiler can vectorise.
inline double fractionOf(double x) { return x - static_cast<double>(static_cast<std::int32_t>(x)); }

// A run of note samples. At the edges (attack and release) every factor of
// the envelope counts; in the body both of those factors are exactly 1, so
// the envelope is the fall alone. Same values as noteSample either way.
template <bool kSquare, bool kEdge>
ZELK_INLINE void noteLoop(float* out, int n0, int count, double f, double d, double volume) {
    for (int j = 0; j < count; ++j) {
        const double t = (n0 + j) / kRate;
        const double phase = fractionOf(t * f);
        double env = 1.0 - 0.35 * t / d;
        if constexpr (kEdge) env = std::min(t / 0.005, 1.0) * std::min((d - t) / 0.03, 1.0) * env;
        out[j] += waveAt<kSquare>(phase) * env * volume;
    }
}

// Most of the start-up time is spent here, so it is also built for wider
// vector units and picks the best one the processor has (the results are
// identical: no fused operations, the same divisions).
ZELK_WIDE_LOOPS void addNoteRun(float* out, int n0, int count, double f, double d, double volume,
                                bool square, bool edge) {
    if (square && edge) noteLoop<true, true>(out, n0, count, f, d, volume);
    if (square && !edge) noteLoop<true, false>(out, n0, count, f, d, volume);
    if (!square && edge) noteLoop<false, true>(out, n0, count, f, d, volume);
    if (!square && !edge) noteLoop<false, false>(out, n0, count, f, d, volume);
}

// Any pitch at all, with the plain remainder.
template <bool kSquare>
void addNoteSamples(float* out, int n0, int count, double f, double d, double volume) {
    for (int j = 0; j < count; ++j) out[j] += noteSample<kSquare>(n0 + j, f, d, volume);
}

// First sample whose attack factor has reached 1 (it only grows with n).
int attackEnd(int length) {
    int n = 0;
    while (n < length && n / kRate / 0.005 < 1.0) ++n;
    return n;
}

// First sample whose release factor is below 1 (it only shrinks with n).
int releaseStart(int length, double d) {
    auto inRelease = [d](int n) { return (d - n / kRate) / 0.03 < 1.0; };
    int n = std::clamp(static_cast<int>((d - 0.03) * kRate), 0, length);
    while (n > 0 && inRelease(n - 1)) --n;
    while (n < length && !inRelease(n)) ++n;
    return n;
}

template <bool kSquare>
void mixNote(std::vector<float>& mix, std::int64_t start, int length, double f, float volume) {
    const double d = length / kRate;
    const double vol = volume;
    const int bodyFrom = attackEnd(length);
    const int bodyTo = std::max(bodyFrom, releaseStart(length, d));
    const bool plain = f * d >= 2.0e9;  // an absurd pitch keeps the plain remainder
    const int loop = static_cast<int>(mix.size());
    forEachRun(loop, start, length, [&](int pos, int n0, int run) {
        float* out = mix.data() + pos;  // out[j] is sample n0 + j of the note
        const int n1 = n0 + run;
        if (plain) return addNoteSamples<kSquare>(out, n0, run, f, d, vol);
        const int a = std::clamp(bodyFrom, n0, n1), b = std::clamp(bodyTo, n0, n1);
        addNoteRun(out, n0, a - n0, f, d, vol, kSquare, true);
        addNoteRun(out + (a - n0), a, b - a, f, d, vol, kSquare, false);
        addNoteRun(out + (b - n0), b, n1 - b, f, d, vol, kSquare, true);
    });
}

void mixTonalVoice(std::vector<float>& mix, const std::vector<std::string>& tokens, int step,
                   const SongVoice& voice) {
    const bool square = voice.waveform == Waveform::Square;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const double f = noteFrequency(tokens[i]);
        if (f <= 0.0) continue;
        std::size_t holds = 0;
        while (i + 1 + holds < tokens.size() && tokens[i + 1 + holds] == "-") ++holds;
        const int length = static_cast<int>((1 + holds) * step);
        const std::int64_t start = static_cast<std::int64_t>(i) * step;
        if (square)
            mixNote<true>(mix, start, length, f, voice.volume);
        else
            mixNote<false>(mix, start, length, f, voice.volume);
    }
}

// ---- drums --------------------------------------------------------------

// The kick's value per sample, the same for every hit.
const std::vector<double>& kickWave() {
    static const std::vector<double> table = [] {
        std::vector<double> v(kKickSamples);
        double phase = 0.0;
        for (int n = 0; n < kKickSamples; ++n) {
            const double t = n / kRate;
            phase += (90.0 * std::exp(-30.0 * t) + 40.0) / kRate;
            v[n] = std::sin(6.2832 * phase) * std::exp(-18.0 * t);
        }
        return v;
    }();
    return table;
}

std::vector<double> decayTable(int length, double rate) {
    std::vector<double> v(length);
    for (int n = 0; n < length; ++n) v[n] = std::exp(-rate * (n / kRate));
    return v;
}

const std::vector<double>& snareDecay() {
    static const std::vector<double> table = decayTable(kSnareSamples, 25.0);
    return table;
}

const std::vector<double>& hatDecay() {
    static const std::vector<double> table = decayTable(kHatSamples, 80.0);
    return table;
}

// The song's noise generator, shared by every snare and hi-hat sample.
inline double nextNoise(std::uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return ((state >> 16) & 0x7FFF) / 16383.5 - 1.0;
}

void mixNoiseHit(std::vector<float>& mix, std::int64_t start, const std::vector<double>& decay,
                 double gain, double volume, std::uint32_t& noise) {
    forEachRun(static_cast<int>(mix.size()), start, static_cast<int>(decay.size()),
               [&](int pos, int n0, int run) {
                   for (int j = 0; j < run; ++j)
                       mix[pos + j] += nextNoise(noise) * gain * decay[n0 + j] * volume;
               });
}

void mixKick(std::vector<float>& mix, std::int64_t start, double volume) {
    const std::vector<double>& kick = kickWave();
    forEachRun(static_cast<int>(mix.size()), start, kKickSamples, [&](int pos, int n0, int run) {
        for (int j = 0; j < run; ++j) mix[pos + j] += kick[n0 + j] * volume;
    });
}

void mixDrumVoice(std::vector<float>& mix, const std::vector<std::string>& tokens, int step,
                  float volume, std::uint32_t& noise) {
    const double vol = volume;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::int64_t start = static_cast<std::int64_t>(i) * step;
        if (tokens[i] == "k")
            mixKick(mix, start, vol);
        else if (tokens[i] == "s")
            mixNoiseHit(mix, start, snareDecay(), 0.7, vol, noise);
        else if (tokens[i] == "h")
            mixNoiseHit(mix, start, hatDecay(), 0.35, vol, noise);
    }
}

// Clamped to -1...1, times 32000, truncated. Written as selects so the loop
// vectorises; a NaN (never made by the songs) comes out as silence.
inline std::int16_t toSample(float v) {
    float c = v >= -1.f ? v : (v < -1.f ? -1.f : 0.f);
    c = c > 1.f ? 1.f : c;
    return static_cast<std::int16_t>(static_cast<int>(c * 32000.f));
}

}  // namespace

std::vector<std::string> noteTokens(const std::string& notes) {
    std::vector<std::string> tokens;
    std::istringstream in(notes);
    std::string token;
    while (in >> token)
        if (token != "|") tokens.push_back(token);
    return tokens;
}

int stepSamples(float tempo) {
    if (!(tempo > 0.f) || !std::isfinite(tempo)) return 0;
    const float s = 60.f / tempo * 0.5f * 44100.f;
    if (!(s >= 1.f) || s > static_cast<float>(kMaxLoopSamples)) return 0;
    return static_cast<int>(s);
}

double noteFrequency(const std::string& token) {
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return 0.0;
    static constexpr int kLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int semitone = kLetter[token[0] - 'A'];
    std::size_t pos = 1;
    if (token[1] == '#' || token[1] == 'b') {
        semitone += token[1] == '#' ? 1 : -1;
        ++pos;
    }
    if (pos >= token.size()) return 0.0;
    const long long octave = readOctave(token, pos);
    const double f = 440.0 * std::pow(2.0, static_cast<double>(12 * octave - 57 + semitone) / 12.0);
    return (f > 0.0 && std::isfinite(f)) ? f : 0.0;
}

std::int64_t loopSamples(const Song& song) {
    std::size_t steps = 0;
    for (const SongVoice& v : song.voices) steps = std::max(steps, noteTokens(v.notes).size());
    return static_cast<std::int64_t>(steps) * stepSamples(song.tempo);
}

std::vector<std::int16_t> renderSong(const Song& song) {
    const int step = stepSamples(song.tempo);
    const std::int64_t loop = loopSamples(song);
    if (loop <= 0 || loop > kMaxLoopSamples) return {};
    std::vector<float> mix(static_cast<std::size_t>(loop), 0.f);
    std::uint32_t noise = 12345;
    for (const SongVoice& voice : song.voices) {
        const std::vector<std::string> tokens = noteTokens(voice.notes);
        if (voice.waveform == Waveform::Drums)
            mixDrumVoice(mix, tokens, step, voice.volume, noise);
        else
            mixTonalVoice(mix, tokens, step, voice);
    }
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) out[i] = toSample(mix[i]);
    return out;
}
