#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/synth.h"

// A loop of 16-bit mono samples in a compact lossless form: what the game
// keeps of a rendered song for the rest of the run, at about a third of
// the raw size. The loop is cut into blocks of kBlockSamples that unpack on
// their own, so any stretch of it can be unpacked without the ones before;
// each block is stored through the fixed predictor that suits it best (or
// verbatim, so nothing grows by more than a few bytes a block).
class PackedLoop {
public:
    static constexpr std::size_t kBlockSamples = 4096;

    PackedLoop() = default;
    static PackedLoop pack(const std::vector<std::int16_t>& samples);

    std::size_t size() const { return samples_; }  // in samples
    bool empty() const { return samples_ == 0; }
    std::size_t blockCount() const { return blockStart_.size(); }
    // Memory the packed form holds.
    std::size_t packedBytes() const;

    // Writes samples [from, from + count) of the loop to out; the part of
    // that stretch beyond the loop's end is not written.
    void unpack(std::size_t from, std::size_t count, std::int16_t* out) const;
    // The whole loop.
    std::vector<std::int16_t> unpack() const;

private:
    std::size_t blockLength(std::size_t block) const;
    // Writes the block's blockLength(block) samples to out.
    void unpackBlock(std::size_t block, std::int16_t* out) const;

    std::size_t samples_ = 0;
    std::vector<std::uint32_t> blockStart_;  // byte where each block begins
    std::vector<std::uint8_t> bytes_;        // the blocks, then BitReader::kPadding zero bytes
};

// The song rendered (renderSong) and packed; the raw samples are gone by
// the time it returns.
PackedLoop packSong(const Song& song);
