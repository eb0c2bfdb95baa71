// The packed form the game keeps its songs in must give back every sample
// exactly, for the songs and for whatever else a loop could hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "audio/packed_loop.h"
#include "audio/songs.h"

namespace {

using Samples = std::vector<std::int16_t>;
constexpr std::size_t kBlock = PackedLoop::kBlockSamples;

template <class Fn>
Samples make(std::size_t length, Fn&& sampleAt) {
    Samples s(length);
    for (std::size_t i = 0; i < length; ++i) s[i] = static_cast<std::int16_t>(sampleAt(i));
    return s;
}

Samples noise(std::size_t length, unsigned seed = 7) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> any(-32768, 32767);
    return make(length, [&](std::size_t) { return any(random); });
}

Samples fullScaleAlternation(std::size_t length) {
    return make(length, [](std::size_t i) { return i % 2 ? -32768 : 32767; });
}

Samples squareWave(std::size_t length) {
    return make(length, [](std::size_t i) { return i % 100 < 25 ? 20000 : -20000; });
}

// Silence with a full-scale click every 300 samples: nothing but escapes
// where anything happens at all.
Samples clicks(std::size_t length) {
    return make(length, [](std::size_t i) { return i % 300 == 0 ? (i % 600 ? 32767 : -32768) : 0; });
}

// A tone, a ramp that wraps around the 16-bit range and noise on top: a
// bit of every kind of block.
Samples mixture(std::size_t length) {
    std::mt19937 random(11);
    return make(length, [&](std::size_t i) {
        const double tone = 9000.0 * std::sin(static_cast<double>(i) * 0.031);
        const auto ramp = static_cast<std::int16_t>(i * 37);
        return static_cast<int>(tone) + ramp / 4 + static_cast<int>(random() % 64);
    });
}

// The most a loop may take: every block stored verbatim (two bytes a
// sample, plus its mode and a padding byte), its start, and the fixed parts.
std::size_t mostBytes(std::size_t samples) {
    const std::size_t blocks = (samples + kBlock - 1) / kBlock;
    return sizeof(PackedLoop) + 2 * samples + blocks * (1 + sizeof(std::uint32_t)) + 8;
}

struct Case {
    const char* what;
    Samples samples;
    double mostBytesPerSample;  // what it must pack to at most; 0: only mostBytes
};

}  // namespace

TEST(PackedLoop, OddInputsComeBackExactlyAndNeverGrowMuch) {
    const Case cases[] = {
        {"nothing", {}, 0},
        {"one sample", {-32768}, 0},
        {"two samples", {32767, -32768}, 0},
        {"silence, a block less one", Samples(kBlock - 1), 0.15},
        {"silence, a block", Samples(kBlock), 0.15},
        {"silence, a block and one", Samples(kBlock + 1), 0.15},
        {"full-scale alternation", fullScaleAlternation(3 * kBlock + 5), 0},
        {"white noise, a block less one", noise(kBlock - 1), 0},
        {"white noise, a block and one", noise(kBlock + 1), 0},
        {"white noise, long", noise(100003, 3), 0},
        {"square wave", squareWave(5 * kBlock + 77), 0.2},
        {"clicks in silence", clicks(4 * kBlock), 0.15},
        {"tone, ramp and noise", mixture(6 * kBlock + 1234), 1.1},
        {"the extremes, held", make(2 * kBlock, [](std::size_t i) { return i < kBlock ? -32768 : 32767; }), 0.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PackedLoop packed = PackedLoop::pack(c.samples);
        EXPECT_EQ(packed.size(), c.samples.size());
        EXPECT_EQ(packed.empty(), c.samples.empty());
        EXPECT_EQ(packed.blockCount(), (c.samples.size() + kBlock - 1) / kBlock);
        EXPECT_TRUE(packed.unpack() == c.samples);
        EXPECT_LE(packed.packedBytes(), mostBytes(c.samples.size()));
        if (c.mostBytesPerSample > 0) {
            EXPECT_LE(static_cast<double>(packed.packedBytes()), c.mostBytesPerSample * c.samples.size());
        }
    }
}

// Any stretch unpacks on its own, wherever it starts and ends against the
// blocks, and nothing is written beyond the loop's end.
TEST(PackedLoop, AnyStretchUnpacksAlone) {
    const Samples samples = mixture(5 * kBlock + 300);
    const PackedLoop packed = PackedLoop::pack(samples);
    const std::size_t n = samples.size();
    struct Stretch {
        std::size_t from, count;
    };
    const Stretch stretches[] = {{0, n},          {1, 10},         {kBlock - 1, 2},  {kBlock, kBlock},
                                 {kBlock + 1, 3 * kBlock},         {3 * kBlock + 17, 9000},
                                 {n - 300, 300},  {n - 1, 1},      {n - 3, 10},      {n, 4}};
    for (const Stretch& s : stretches) {
        SCOPED_TRACE(testing::Message() << "from " << s.from << " count " << s.count);
        const std::int16_t untouched = 12345;
        Samples out(s.count, untouched);
        packed.unpack(s.from, s.count, out.data());
        for (std::size_t i = 0; i < s.count; ++i) {
            const std::size_t at = s.from + i;
            ASSERT_EQ(out[i], at < n ? samples[at] : untouched) << "sample " << at;
        }
    }
}

// What the device gets of every song is what rendering makes, sample for
// sample.
TEST(PackedLoop, EverySongComesBackExactly) {
    for (const NamedSong& song : songTable()) {
        SCOPED_TRACE(song.name);
        const Samples raw = renderSong(song.song);
        const PackedLoop packed = packSong(song.song);
        ASSERT_EQ(packed.size(), raw.size());
        EXPECT_TRUE(packed.unpack() == raw);
    }
}
