/*
 * Checks the WAV writer. wavFileBytes must give a 44-byte RIFF header for 16-bit mono PCM at 44100
 * Hz, followed by each sample as a little-endian 16-bit word. writeWavFile must report failure for
 * a path whose folder does not exist.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "audio/wav.h"

namespace {

// Reads four bytes at `at` as a little-endian value. The loop starts from the highest byte and
// shifts each earlier byte in below it, so the bytes 10 00 00 00 give 16.
std::uint32_t u32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
std::uint16_t u16(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

TEST(Wav, SixteenBitMonoHeaderAndLittleEndianSamples) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32000, -32000};
    const std::string b = wavFileBytes(samples);
    ASSERT_EQ(b.size(), 44u + 10u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size counts everything after its own eight bytes: 36 more header bytes plus the 10
    // data bytes.
    EXPECT_EQ(u32(b, 4), 36u + 10u);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1);  // PCM
    EXPECT_EQ(u16(b, 22), 1);  // mono
    EXPECT_EQ(u32(b, 24), 44100u);
    // The byte rate is 44100 samples a second times 2 bytes each. The block align at offset 32 is
    // 2 bytes per frame.
    EXPECT_EQ(u32(b, 28), 88200u);
    EXPECT_EQ(u16(b, 32), 2);
    EXPECT_EQ(u16(b, 34), 16);
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(u32(b, 40), 10u);
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(u16(b, 44 + 2 * i)), samples[i]);
    EXPECT_EQ(wavFileBytes({}).size(), 44u);
}

TEST(Wav, UnwritablePathFails) {
    EXPECT_FALSE(writeWavFile("/nonexistent-folder/x.wav", {1, 2}));
}
