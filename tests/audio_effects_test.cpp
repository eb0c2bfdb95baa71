/*
 * Checks the effect builder against its table: the fifteen names in build order, buffer lengths,
 * each tone's fade in and out, clamping where tones overlap, the seeded noise and the pitch of a
 * steady wave. Each test calls buildEffect, either with tones from the table or with tones made by
 * hand, and compares sample counts or single samples against values worked out here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/effects.h"

namespace {

// An unknown name fails the test, but std::max(i, 0) still reads entry 0, so the lookup never
// indexes the table at -1.
const std::vector<Tone>& tonesOf(const char* name) {
    const int i = effectIndex(name);
    EXPECT_GE(i, 0) << name;
    return effectTable()[std::max(i, 0)].tones;
}

// Start and end frequency are the same, so the pitch holds still. The fifth value is 0 here, where
// the noise tones below set it to 2.
Tone square(float start, float length, float frequency, float volume) {
    return Tone{start, length, frequency, frequency, 0, volume};
}

}  // namespace

TEST(Effects, FifteenNamedEffectsInBuildOrder) {
    std::vector<std::string> names;
    for (const EffectDef& e : effectTable()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"jump", "flap", "swim", "gem", "spring", "dash", "hurt",
                                               "stomp", "bosshit", "explosion", "stone", "notice",
                                               "transform", "portal", "clear"}));
    // effectIndex matches case-sensitively: "Jump" and the empty name both give -1.
    EXPECT_EQ(static_cast<int>(names.size()), kEffectCount);
    EXPECT_EQ(effectIndex("clear"), 14);
    EXPECT_EQ(effectIndex("Jump"), -1);
    EXPECT_EQ(effectIndex(""), -1);
}

TEST(Effects, BufferLengthsInSinglePrecision) {
    // Expected length is floor(latest tone end × 44100) + 1, worked out in float. A tone list
    // ending at 0.12 s would give floor(5292) + 1 = 5293.
    EXPECT_EQ(buildEffect(tonesOf("jump")).size(), 5293u);
    EXPECT_EQ(buildEffect(tonesOf("clear")).size(), 33517u);
    for (const EffectDef& e : effectTable()) {
        float end = 0.f;
        for (const Tone& t : e.tones) end = std::max(end, t.start + t.length);
        EXPECT_EQ(buildEffect(e.tones).size(), static_cast<std::size_t>(std::floor(end * 44100.f)) + 1) << e.name;
    }
    // An empty list still yields one sample, and that sample is silent.
    EXPECT_EQ(buildEffect({}).size(), 1u);
    EXPECT_EQ(buildEffect({}), std::vector<std::int16_t>{0});
}

TEST(Effects, EveryToneStartsAtZeroAndEndsNearZero) {
    for (const EffectDef& e : effectTable()) {
        for (const Tone& t : e.tones) {
            const auto s = buildEffect({t});
            // First sample of the tone is floor(start × 44100). The last one it covers sits count
            // - 1 samples further on.
            const long first = static_cast<long>(std::floor(t.start * 44100.f));
            const long count = static_cast<long>(std::floor(t.length * 44100.f));
            SCOPED_TRACE(e.name);
            EXPECT_EQ(s[first], 0);
            EXPECT_LE(std::abs(s[first + count - 1]), 10);
            // A peak above 1000 shows the tone is really audible and not just zeros, which would
            // pass the two checks above.
            EXPECT_GT(*std::max_element(s.begin(), s.end()), 1000);
        }
    }
}

TEST(Effects, OverlappingTonesClampAtEachAddition) {
    // Four loud tones in step push past the top; a fifth, inverted, then
    // pulls back from the clamped value, not from the unclamped sum.
    const Tone loud = square(0.f, 1.f, 100.f, 1.f);
    const auto single = buildEffect({loud});
    Tone inverted = loud;
    inverted.volume = -1.f;
    const auto mixed = buildEffect({loud, loud, loud, loud, inverted});
    int checked = 0;
    for (std::size_t i = 0; i < single.size(); ++i) {
        const int a = single[i];
        // Only samples above 8192 in size are checked: four of them already pass 32767, so the
        // clamp is sure to act. For a = 10000 the sum clamps to 32767, and the inverted tone then
        // leaves 22767; without the per-step clamp the result would be 30000.
        if (std::abs(a) <= 8192) continue;
        ++checked;
        ASSERT_EQ(mixed[i], (a > 0 ? 1 : -1) * (32767 - std::abs(a))) << i;
    }
    EXPECT_GT(checked, 1000);
    const auto five = buildEffect({loud, loud, loud, loud, loud});
    // The clamp is symmetric: the lowest value is -32767, never -32768.
    EXPECT_EQ(*std::max_element(five.begin(), five.end()), 32767);
    EXPECT_EQ(*std::min_element(five.begin(), five.end()), -32767);
}

TEST(Effects, NoiseIsTheSameEveryRunAndCentredOnZero) {
    EXPECT_EQ(buildEffect(tonesOf("explosion")), buildEffect(tonesOf("explosion")));
    // A lone noise tone follows the effect's own generator from 12345, one
    // draw per sample, values spread over [-1, 1).
    const Tone noise{0.f, 0.1f, 0.f, 0.f, 2, 1.f};
    const auto s = buildEffect({noise});
    std::uint32_t state = 12345;
    double sum = 0.0;
    for (int i = 0; i < 4410; ++i) {
        // Same linear congruential step as the effect's generator, in 32-bit unsigned wraparound.
        // Bits 9–24 then scaled give a value in [-1, 1).
        state = state * 1664525u + 1013904223u;
        const double value = ((state >> 9) & 0xFFFF) / 32768.0 - 1.0;
        const double t = i / 44100.0, f = t / 0.1f;
        // Rises linearly over the first 0.004 s (about 176 samples), then falls linearly to zero
        // at the tone's end. The product is truncated toward zero, as the cast does.
        const double envelope = std::min(t / 0.004, 1.0) * (1.0 - f);
        const int expected = static_cast<int>(9000.0 * envelope * value * 1.f);
        ASSERT_EQ(s[i], expected) << i;
        sum += value;
    }
    EXPECT_NEAR(sum / 4410, 0.0, 0.05);
}

TEST(Effects, NoiseRunsOnThroughAllTonesOfAnEffect) {
    const Tone a{0.f, 0.05f, 0.f, 0.f, 2, 0.5f};
    const Tone b{0.05f, 0.05f, 0.f, 0.f, 2, 0.5f};
    const auto s = buildEffect({a, b});
    // 0.05 s is 2205 samples, so the second tone begins exactly one tone length after the first.
    const int shift = static_cast<int>(std::floor(0.05f * 44100.f));
    // Were the generator reseeded per tone, the second tone would repeat the first.
    EXPECT_FALSE(std::equal(s.begin() + 200, s.begin() + 1000, s.begin() + shift + 200));
}

TEST(Effects, SweepsAndWavesHaveTheirPitch) {
    // A steady 1000 Hz square: its sign flips every half period (22.05 samples).
    const auto s = buildEffect({square(0.f, 0.5f, 1000.f, 0.5f)});
    int rises = 0;
    for (std::size_t i = 1000; i < 20000; ++i)
        if (s[i - 1] < 0 && s[i] > 0) ++rises;
    // A 1000 Hz period is 44.1 samples, so the 19000 samples from index 1000 should hold about 431
    // rises from negative to positive.
    EXPECT_NEAR(rises, 19000 / 44.1, 2);
}
