#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Bits written and read most significant first, for the packed song loops.

// Writes into a byte vector, grown ahead by reserve so that put itself is
// a shift, an or and now and then a store. A copy may write on and be
// assigned back: a local copy keeps its state in registers, which the byte
// stores would otherwise force out to memory after every one.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(&out), written_(out.size()) {}

    // Makes room for `bits` more bits (put grows the vector itself when
    // more come, only more slowly).
    void reserve(std::size_t bits) {
        const std::size_t needed = written_ + (pendingBits_ + bits) / 8 + 8;
        if (out_->size() < needed) out_->resize(std::max(needed, out_->size() + out_->size() / 2));
    }

    // The low `count` bits of value (count at most 32; higher bits of value
    // must be zero).
    void put(std::uint64_t value, int count) {
        pending_ = (pending_ << count) | value;
        pendingBits_ += count;
        if (pendingBits_ >= 32) {
            pendingBits_ -= 32;
            auto word = static_cast<std::uint32_t>(pending_ >> pendingBits_);
            if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap32(word);
            if (written_ + sizeof word > out_->size()) reserve(64);
            std::memcpy(out_->data() + written_, &word, sizeof word);
            written_ += sizeof word;
        }
    }

    // Pads with zero bits to the next whole byte and writes out every bit.
    void alignToByte() {
        reserve(8);
        if (pendingBits_ % 8 != 0) put(0, 8 - pendingBits_ % 8);
        for (; pendingBits_ > 0; pendingBits_ -= 8)
            (*out_)[written_++] = static_cast<std::uint8_t>(pending_ >> (pendingBits_ - 8));
    }

    // Bytes written so far; after alignToByte, where the next byte will go.
    std::size_t size() const { return written_; }
    // Drops the room reserved and not used.
    void finish() {
        alignToByte();
        out_->resize(written_);
    }

private:
    std::vector<std::uint8_t>* out_;
    std::size_t written_;
    std::uint64_t pending_ = 0;  // the low pendingBits_ are not written yet; higher ones are stale
    int pendingBits_ = 0;        // below 32 between calls
};

// Reads bytes that end in at least kPadding bytes of padding, so that a peek
// may always load eight bytes at once. A read past the end (which no stream
// the writer made asks for) sees the last eight bytes again instead of
// leaving the buffer.
class BitReader {
public:
    static constexpr std::size_t kPadding = 8;
    static constexpr int kPeekBits = 57;  // at least, from any position

    BitReader(const std::uint8_t* bytes, std::size_t size, std::size_t startByte)
        : bytes_(bytes), lastLoad_(size - kPadding), bit_(startByte * 8) {}

    // The next kPeekBits bits or more, at the top of the result.
    std::uint64_t peek() const {
        std::uint64_t word;
        std::memcpy(&word, bytes_ + std::min<std::size_t>(bit_ >> 3, lastLoad_), sizeof word);
        if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
        return word << (bit_ & 7);
    }

    void skip(int count) { bit_ += static_cast<std::size_t>(count); }

    // The next `count` bits (1 to 32) as a number.
    std::uint32_t read(int count) {
        const std::uint32_t value = static_cast<std::uint32_t>(peek() >> (64 - count));
        skip(count);
        return value;
    }

private:
    const std::uint8_t* bytes_;
    std::size_t lastLoad_;
    std::size_t bit_;
};
