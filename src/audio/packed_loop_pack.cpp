// Packing: runs when a song is first handed to the sound device, right
// after it is rendered. For each block the predictor is chosen by the sum
// of its residuals' bit lengths (a vectorised pass per predictor); one more
// pass counts how many residuals of that predictor have each bit length in
// each stretch of the finest partitioning, and those counts alone give the
// exact size of every partitioning and parameter, so the block is written
// only once, the cheapest way.
#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "audio/bit_stream.h"
#include "audio/packed_loop.h"
#include "audio/packed_loop_format.h"

using namespace packed_format;

namespace {

constexpr std::size_t kFinestPartitions = std::size_t(1) << kMaxPartitionOrder;
constexpr std::size_t kFinestLength = PackedLoop::kBlockSamples >> kMaxPartitionOrder;
constexpr std::size_t kHeaderBits = kModeBits + kPartitionOrderBits + kWidthBits;
constexpr std::size_t kOrders = kMaxOrder + 1;
// Bit lengths a residual can have: with 16-bit samples and orders up to 3
// a residual lies within +-2^18, so its zigzagged number has at most 20 bits.
constexpr std::size_t kLengths = 21;

// How many residuals of a stretch have each bit length.
using LengthCounts = std::array<std::uint16_t, kLengths>;
// Those counts for every finest partition of a block, and the longest length.
struct LengthTally {
    std::array<LengthCounts, kFinestPartitions> counts{};
    unsigned width = 0;
};

struct BlockPlan {
    unsigned mode = kVerbatim;
    unsigned partitionOrder = 0;
    unsigned width = 0;  // bits of the largest residual: the escape's width
    std::size_t bits = std::numeric_limits<std::size_t>::max();
    std::array<std::uint8_t, kFinestPartitions> parameters{};
};

struct PartitionChoice {
    std::size_t bits;
    unsigned parameter;
};

template <int kOrder>
inline std::uint32_t residualAt(const std::int16_t* x, std::size_t i) {
    return zigzag(static_cast<std::uint32_t>(static_cast<std::int32_t>(x[i])) - predict<kOrder>(x + i));
}

// bitLength for u below 2^23, read from the exponent of 2u + 1 as a float
// (exact up to 2^24): unlike a count of leading zeros, this vectorises.
inline std::uint32_t lengthByFloat(std::uint32_t u) {
    return (std::bit_cast<std::uint32_t>(static_cast<float>(static_cast<std::int32_t>(2 * u + 1))) >> 23) - 127;
}

// The residuals' lengths added up over the block (and the samples stored as
// they are): close enough to the packed size to choose the predictor by.
template <int kOrder>
std::size_t lengthSum(const std::int16_t* x, std::size_t n) {
    if (n < kOrder) return std::numeric_limits<std::size_t>::max();
    std::uint32_t sum = 0;
    for (std::size_t i = kOrder; i < n; ++i) sum += lengthByFloat(residualAt<kOrder>(x, i));
    return sum + kOrder * kSampleBits;
}

unsigned choosePredictor(const std::int16_t* x, std::size_t n) {
    const std::array<std::size_t, kOrders> sums{lengthSum<0>(x, n), lengthSum<1>(x, n), lengthSum<2>(x, n),
                                                lengthSum<3>(x, n)};
    return static_cast<unsigned>(std::min_element(sums.begin(), sums.end()) - sums.begin());
}

template <int kOrder>
void tallyLengths(const std::int16_t* x, std::size_t n, LengthTally& tally) {
    std::uint32_t all = 0;  // every residual or-ed together
    for (std::size_t i = kOrder; i < n; ++i) {
        const std::uint32_t u = residualAt<kOrder>(x, i);
        ++tally.counts[i / kFinestLength][bitLength(u)];
        all |= u;
    }
    tally.width = bitLength(all);
}

void tallyLengths(unsigned order, const std::int16_t* x, std::size_t n, LengthTally& tally) {
    switch (order) {
        case 0: return tallyLengths<0>(x, n, tally);
        case 1: return tallyLengths<1>(x, n, tally);
        case 2: return tallyLengths<2>(x, n, tally);
        default: return tallyLengths<3>(x, n, tally);
    }
}

// The parameter that codes residuals of these lengths in the fewest bits,
// with escapes `width` bits wide. A parameter above the partition's longest
// length only adds bits, so the search stops there.
PartitionChoice cheapestParameter(const LengthCounts& counts, unsigned width) {
    unsigned longest = width;
    while (longest > 0 && counts[longest] == 0) --longest;
    std::size_t total = 0;
    for (unsigned b = 0; b <= longest; ++b) total += counts[b];
    auto at = [&](unsigned b) -> std::size_t { return b <= longest ? counts[b] : 0; };
    PartitionChoice best{std::numeric_limits<std::size_t>::max(), 0};
    std::size_t shorter = 0;  // residuals of at most k bits
    for (unsigned k = 0; k <= longest; ++k) {
        shorter += counts[k];
        const std::size_t escaped = total - shorter - at(k + 1) - at(k + 2);
        const std::size_t bits = shorter * (k + 1) + at(k + 1) * (k + 2) + at(k + 2) * (k + 4) + escaped * (width + 3);
        if (bits < best.bits) best = {bits, k};
    }
    best.bits += kParameterBits;
    return best;
}

// The cheapest partitioning for the predictor, from the finest cut to the
// whole block, merging neighbouring counts on the way up.
BlockPlan planPartitions(unsigned order, std::size_t n, LengthTally& tally) {
    std::array<LengthCounts, kFinestPartitions>& counts = tally.counts;
    BlockPlan best;
    best.mode = order;
    best.width = tally.width;
    for (int p = kMaxPartitionOrder; p >= 0; --p) {
        const std::size_t length = PackedLoop::kBlockSamples >> p;
        const std::size_t partitions = (n + length - 1) / length;
        BlockPlan plan = best;
        plan.partitionOrder = static_cast<unsigned>(p);
        plan.bits = kHeaderBits + order * kSampleBits;
        for (std::size_t j = 0; j < partitions; ++j) {
            const PartitionChoice choice = cheapestParameter(counts[j], best.width);
            plan.bits += choice.bits;
            plan.parameters[j] = static_cast<std::uint8_t>(choice.parameter);
        }
        if (plan.bits < best.bits) best = plan;
        for (std::size_t j = 0; j < partitions; j += 2)
            for (std::size_t b = 0; b < kLengths; ++b)
                counts[j / 2][b] = static_cast<std::uint16_t>(counts[j][b] + (j + 1 < partitions ? counts[j + 1][b] : 0));
    }
    return best;
}

BlockPlan planBlock(const std::int16_t* x, std::size_t n) {
    const unsigned order = choosePredictor(x, n);
    LengthTally tally;
    tallyLengths(order, x, n, tally);
    BlockPlan plan = planPartitions(order, n, tally);
    const std::size_t verbatimBits = kModeBits + n * kSampleBits;
    if (plan.bits >= verbatimBits) {
        plan.mode = kVerbatim;
        plan.bits = verbatimBits;
    }
    return plan;
}

// The residual's code (packed_loop_format.h), chosen without branches: which
// of the four lengths it takes is as good as random from one to the next.
inline void putResidual(BitWriter& out, std::uint32_t u, const std::array<int, 4>& lengths, unsigned k) {
    const int code = std::clamp(static_cast<int>(bitLength(u)) - static_cast<int>(k), 0, 3);
    out.put(u | (std::uint64_t(code == 0) << k), lengths[code]);
}

template <int kOrder>
void putRun(BitWriter& out, const std::int16_t* x, std::size_t from, std::size_t to, unsigned k, unsigned width) {
    const std::array<int, 4> lengths{int(k) + 1, int(k) + 2, int(k) + 4, int(width) + 3};
    BitWriter local = out;
    for (std::size_t i = from; i < to; ++i) putResidual(local, residualAt<kOrder>(x, i), lengths, k);
    out = local;
}

void putRun(unsigned order, BitWriter& out, const std::int16_t* x, std::size_t from, std::size_t to, unsigned k,
            unsigned width) {
    switch (order) {
        case 0: return putRun<0>(out, x, from, to, k, width);
        case 1: return putRun<1>(out, x, from, to, k, width);
        case 2: return putRun<2>(out, x, from, to, k, width);
        default: return putRun<3>(out, x, from, to, k, width);
    }
}

void putVerbatim(BitWriter& out, const std::int16_t* x, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) out.put(static_cast<std::uint16_t>(x[i]), kSampleBits);
}

void writeBlock(BitWriter& out, const std::int16_t* x, std::size_t n, const BlockPlan& plan) {
    out.put(plan.mode, kModeBits);
    if (plan.mode == kVerbatim) return putVerbatim(out, x, n);
    out.put(plan.partitionOrder, kPartitionOrderBits);
    out.put(plan.width, kWidthBits);
    putVerbatim(out, x, plan.mode);
    const std::size_t length = PackedLoop::kBlockSamples >> plan.partitionOrder;
    for (std::size_t j = 0, start = 0; start < n; ++j, start += length) {
        out.put(plan.parameters[j], kParameterBits);
        putRun(plan.mode, out, x, std::max<std::size_t>(start, plan.mode), std::min(n, start + length),
               plan.parameters[j], plan.width);
    }
}

}  // namespace

PackedLoop PackedLoop::pack(const std::vector<std::int16_t>& samples) {
    PackedLoop loop;
    loop.samples_ = samples.size();
    loop.blockStart_.reserve((samples.size() + kBlockSamples - 1) / kBlockSamples);
    std::vector<std::uint8_t> bytes;
    BitWriter out(bytes);
    for (std::size_t from = 0; from < samples.size(); from += kBlockSamples) {
        const std::size_t n = std::min(kBlockSamples, samples.size() - from);
        const BlockPlan plan = planBlock(samples.data() + from, n);
        loop.blockStart_.push_back(static_cast<std::uint32_t>(out.size()));
        out.reserve(plan.bits);
        writeBlock(out, samples.data() + from, n, plan);
        out.alignToByte();
    }
    out.finish();
    if (!samples.empty()) bytes.resize(bytes.size() + BitReader::kPadding, 0);
    loop.bytes_.assign(bytes.begin(), bytes.end());  // kept for the run: no spare capacity
    return loop;
}

PackedLoop packSong(const Song& song) { return PackedLoop::pack(renderSong(song)); }
