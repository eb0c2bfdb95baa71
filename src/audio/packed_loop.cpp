// Unpacking: this runs on the sound library's streaming thread, a chunk of
// half a second at a time, so the residual loop is kept tight (a count of
// leading zeros and a few shifts per sample).
#include "audio/packed_loop.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "audio/bit_stream.h"
#include "audio/packed_loop_format.h"

using namespace packed_format;

namespace {

// Reads the residuals of one partition, coded with parameter k and escape
// width W (see packed_loop_format.h). It works on a window of the stream
// held in a register, loaded again only when fewer bits are left in it
// than the longest code: the next code's length then depends on a count of
// leading zeros alone, not on a load from memory.
class ResidualReader {
public:
    ResidualReader(BitReader& bits, unsigned k, unsigned width)
        : bits_(bits), parameter_(k), escapeLength_(width + 3), bias_(1u << k) {}

    std::uint32_t next() {
        if (left_ < kLongestCode) {
            window_ = bits_.peek();
            left_ = BitReader::kPeekBits;
        }
        const std::uint64_t word = window_;
        const int zeros = std::min(__builtin_clzll(word | 1), 3);
        const unsigned length = zeros < 3 ? parameter_ + (1u << zeros) : escapeLength_;  // k+1, k+2, k+4 or W+3
        window_ <<= length;
        left_ -= static_cast<int>(length);
        bits_.skip(static_cast<int>(length));
        const auto u = static_cast<std::uint32_t>(word >> (64 - length));
        return zeros == 0 ? u - bias_ : u;  // the first code carries a 1 above u
    }

private:
    // k + 4 and W + 3 with both fields at their largest (31).
    static constexpr int kLongestCode = 35;

    BitReader& bits_;
    unsigned parameter_, escapeLength_;
    std::uint32_t bias_;
    std::uint64_t window_ = 0;  // the stream from bits_'s position on, at the top
    int left_ = 0;              // bits of window_ that are the stream's
};

template <int kOrder>
void unpackRun(ResidualReader& residuals, std::int16_t* x, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const std::uint32_t value = predict<kOrder>(x + i) + unzigzag(residuals.next());
        x[i] = static_cast<std::int16_t>(value);
    }
}

void unpackRun(unsigned order, ResidualReader& residuals, std::int16_t* x, std::size_t from, std::size_t to) {
    switch (order) {
        case 0: return unpackRun<0>(residuals, x, from, to);
        case 1: return unpackRun<1>(residuals, x, from, to);
        case 2: return unpackRun<2>(residuals, x, from, to);
        default: return unpackRun<3>(residuals, x, from, to);
    }
}

void readVerbatim(BitReader& bits, std::int16_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::int16_t>(bits.read(kSampleBits));
}

}  // namespace

std::size_t PackedLoop::packedBytes() const {
    return sizeof(*this) + blockStart_.capacity() * sizeof(std::uint32_t) + bytes_.capacity();
}

std::size_t PackedLoop::blockLength(std::size_t block) const {
    return std::min(kBlockSamples, samples_ - block * kBlockSamples);
}

void PackedLoop::unpackBlock(std::size_t block, std::int16_t* out) const {
    const std::size_t n = blockLength(block);
    BitReader bits(bytes_.data(), bytes_.size(), blockStart_[block]);
    const unsigned mode = bits.read(kModeBits);
    if (mode == kVerbatim) return readVerbatim(bits, out, n);
    const unsigned order = std::min<unsigned>(mode, kMaxOrder);
    const unsigned partitionOrder = std::min<unsigned>(bits.read(kPartitionOrderBits), kMaxPartitionOrder);
    const unsigned width = bits.read(kWidthBits);
    const std::size_t warmUp = std::min<std::size_t>(order, n);
    readVerbatim(bits, out, warmUp);
    const std::size_t partition = kBlockSamples >> partitionOrder;
    for (std::size_t start = 0; start < n; start += partition) {
        ResidualReader residuals(bits, bits.read(kParameterBits), width);
        unpackRun(order, residuals, out, std::max(start, warmUp), std::min(n, start + partition));
    }
}

void PackedLoop::unpack(std::size_t from, std::size_t count, std::int16_t* out) const {
    if (from >= samples_) return;
    count = std::min(count, samples_ - from);
    std::array<std::int16_t, kBlockSamples> partial;
    while (count > 0) {
        const std::size_t block = from / kBlockSamples, offset = from % kBlockSamples;
        const std::size_t length = blockLength(block), n = std::min(count, length - offset);
        if (n == length) {
            unpackBlock(block, out);
        } else {  // a block only partly wanted: the part before is needed to predict the rest
            unpackBlock(block, partial.data());
            std::memcpy(out, partial.data() + offset, n * sizeof(std::int16_t));
        }
        from += n;
        count -= n;
        out += n;
    }
}

std::vector<std::int16_t> PackedLoop::unpack() const {
    std::vector<std::int16_t> samples(samples_);
    unpack(0, samples_, samples.data());
    return samples;
}
