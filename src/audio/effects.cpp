/*
 * Synthesises sound effects as 16-bit mono samples at 44100 Hz from short tone lists. The fixed
 * table is built once on first use and looked up by name; buildEffect sizes a buffer to the latest
 * tone end and mixes every tone into it additively, clipping the sum. All tones of one effect
 * share one noise generator, so each effect comes out the same on every build.
 */
#include "audio/effects.h"

#include <algorithm>
#include <cmath>

namespace {

// These match Tone::wave; waveValue treats any value other than the first two as noise.
constexpr std::int32_t kSquareWave = 0, kTriangleWave = 1, kNoise = 2;
constexpr float kLongestEffect = 60.f;  // seconds; a guard, the table stays far below

Tone tone(float start, float length, float from, float to, std::int32_t wave, float volume) {
    return Tone{start, length, from, to, wave, volume};
}
Tone steady(float start, float length, float frequency, std::int32_t wave, float volume) {
    return tone(start, length, frequency, frequency, wave, volume);
}
Tone noise(float start, float length, float volume) {
    return tone(start, length, 0.f, 0.f, kNoise, volume);
}

// Effects are found by their position in this list (effectIndex), so the order matters; start and
// length are in seconds and frequencies in cycles per second.
std::vector<EffectDef> buildTable() {
    const std::int32_t sq = kSquareWave, tri = kTriangleWave;
    return {
        {"jump", {tone(0, 0.12f, 300, 620, sq, 0.45f)}},
        {"flap", {tone(0, 0.08f, 500, 900, tri, 0.6f), tone(0.06f, 0.08f, 700, 1150, tri, 0.5f)}},
        {"swim", {tone(0, 0.16f, 240, 460, tri, 0.6f)}},
        {"gem", {steady(0, 0.06f, 1320, sq, 0.3f), steady(0.06f, 0.14f, 1760, sq, 0.3f)}},
        {"spring", {tone(0, 0.28f, 200, 1250, tri, 0.7f)}},
        {"dash", {noise(0, 0.22f, 0.35f), tone(0, 0.22f, 380, 820, sq, 0.25f)}},
        {"hurt", {tone(0, 0.32f, 620, 140, sq, 0.45f)}},
        {"stomp", {noise(0, 0.12f, 0.55f), tone(0, 0.12f, 320, 90, sq, 0.4f)}},
        {"bosshit", {tone(0, 0.22f, 220, 70, sq, 0.5f), noise(0, 0.22f, 0.45f)}},
        {"explosion", {noise(0, 0.55f, 0.7f), tone(0, 0.55f, 130, 40, tri, 0.7f)}},
        {"stone",
         {steady(0, 0.09f, 880, tri, 0.6f), steady(0.08f, 0.09f, 1108, tri, 0.6f),
          steady(0.16f, 0.09f, 1318, tri, 0.6f), steady(0.24f, 0.3f, 1760, tri, 0.6f)}},
        {"notice",
         {steady(0, 0.1f, 660, sq, 0.3f), steady(0.1f, 0.1f, 880, sq, 0.3f),
          steady(0.2f, 0.3f, 1320, sq, 0.3f)}},
        {"transform", {tone(0, 0.85f, 200, 1600, tri, 0.6f), tone(0, 0.85f, 400, 3200, sq, 0.18f)}},
        {"portal", {tone(0, 0.45f, 400, 1300, tri, 0.6f), tone(0.1f, 0.35f, 600, 1800, tri, 0.4f)}},
        {"clear",
         {steady(0, 0.12f, 523, sq, 0.3f), steady(0.12f, 0.12f, 659, sq, 0.3f),
          steady(0.24f, 0.12f, 784, sq, 0.3f), steady(0.36f, 0.4f, 1046, sq, 0.3f)}},
    };
}

// Each effect has its own noise generator, seeded with 12345. A draw gives a
// value in [-1, 1) from 16 bits of the state above its lowest nine.
struct EffectNoise {
    std::uint32_t state = 12345;
    double next() {
        state = state * 1664525u + 1013904223u;
        return ((state >> 9) & 0xFFFFu) / 32768.0 - 1.0;
    }
};

// Phase runs over [0, 1): the square is high for the first half; the triangle is 1 at 0, falls to
// -1 at 0.5 and rises back to 1.
double waveValue(std::int32_t wave, double phase, EffectNoise& noise) {
    if (wave == kSquareWave) return phase < 0.5 ? 1.0 : -1.0;
    if (wave == kTriangleWave) return 4.0 * std::fabs(phase - 0.5) - 1.0;
    return noise.next();
}

void addTone(std::vector<std::int16_t>& samples, const Tone& tone, EffectNoise& noise) {
    // Seconds become sample counts, rounded down: a tone starting at 0.06 s begins at sample 2646.
    const long long first = static_cast<long long>(std::floor(tone.start * 44100.f));
    const long long count = static_cast<long long>(std::floor(tone.length * 44100.f));
    const long long size = static_cast<long long>(samples.size());
    double phase = 0.0;
    // A tone that starts before zero writes nothing, and one running past the buffer stops at its
    // end.
    for (long long i = 0; i < count && first + i >= 0 && first + i < size; ++i) {
        const double t = i / 44100.0;
        const double f = t / tone.length;
        const double frequency = tone.startFrequency + (tone.endFrequency - tone.startFrequency) * f;
        phase += frequency / 44100.0;
        // Phase is accumulated step by step, not taken from time times frequency, so a sweep stays
        // continuous; the floor keeps it in [0, 1).
        phase -= std::floor(phase);
        const double wave = waveValue(tone.wave, phase, noise);
        // A 4 ms linear rise, then a linear fade to zero over the whole tone: 2 ms into a 0.12 s
        // tone gives about 0.5 times 0.983.
        const double envelope = std::min(t / 0.004, 1.0) * (1.0 - f);
        const double add = std::clamp(9000.0 * envelope * wave * tone.volume, -65534.0, 65534.0);
        const int sum = samples[first + i] + static_cast<int>(add);
        // Overlapping loud tones clip at plus or minus 32767 instead of wrapping around.
        samples[first + i] = static_cast<std::int16_t>(std::clamp(sum, -32767, 32767));
    }
}

}  // namespace

const std::vector<EffectDef>& effectTable() {
    // Built on the first call only and kept for the rest of the run.
    static const std::vector<EffectDef> table = buildTable();
    return table;
}

// Linear search, first match wins; an unknown name gives -1.
int effectIndex(const std::string& name) {
    const std::vector<EffectDef>& table = effectTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::int16_t> buildEffect(const std::vector<Tone>& tones) {
    float length = 0.f;
    for (const Tone& t : tones) length = std::max(length, t.start + t.length);
    // The negated test also replaces a NaN length with the cap.
    if (!(length <= kLongestEffect)) length = kLongestEffect;
    // The extra sample keeps the buffer from being empty: an empty tone list gives a single zero
    // sample.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::floor(length * 44100.f)) + 1, 0);
    EffectNoise noise;
    for (const Tone& t : tones) addTone(samples, t, noise);
    return samples;
}
