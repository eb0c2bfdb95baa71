#pragma once
#include <cstdint>

// The layout of a packed block, shared by packing and unpacking.
//
// A block starts on a byte and holds:
//   mode (3 bits): a predictor order 0-3, or kVerbatim;
//   verbatim: every sample as 16 bits;
//   otherwise: the partition order p (3 bits), the escape width W (5 bits),
//   the first `order` samples as 16 bits each, then for each partition of
//   kBlockSamples >> p samples (the last one of a short block is shorter)
//   its parameter k (5 bits) and the residuals (sample minus prediction) of
//   its samples past those first ones, each zigzagged to a number u and
//   written as
//       1   and u in k bits            when u < 2^k
//       01  and u's low k bits         when u has k + 1 bits
//       001 and u's low k + 1 bits     when u has k + 2 bits
//       000 and u in W bits            otherwise (the escape).
// The escape keeps the edges of the square voices (a few huge residuals
// among many tiny ones) from dragging k up for the whole partition: plain
// Rice codes spend thousands of bits on each of them.
//
// Each of the first three codes is u itself written in k + 1 (with a 1
// above it), k + 2 or k + 4 bits, and the escape is u in W + 3 bits: the
// count of leading zeros tells the length.
namespace packed_format {

constexpr int kModeBits = 3;
constexpr unsigned kVerbatim = 7;
constexpr int kMaxOrder = 3;
constexpr int kPartitionOrderBits = 3;
constexpr int kMaxPartitionOrder = 5;  // partitions of 128 samples at the finest
constexpr int kWidthBits = 5;
constexpr int kParameterBits = 5;
constexpr int kSampleBits = 16;

// What the fixed predictor of that order expects at x[0], from the samples
// before it (x[-1], x[-2], x[-3]). Unsigned: no overflow, whatever the bits.
template <int kOrder>
inline std::uint32_t predict(const std::int16_t* x) {
    const auto at = [x](int back) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(x[-back])); };
    if constexpr (kOrder == 0) return 0;
    if constexpr (kOrder == 1) return at(1);
    if constexpr (kOrder == 2) return 2 * at(1) - at(2);
    if constexpr (kOrder == 3) return 3 * at(1) - 3 * at(2) + at(3);
}

// Small magnitudes of either sign to small numbers: 0, -1, 1, -2, ... -> 0, 1, 2, 3, ...
inline std::uint32_t zigzag(std::uint32_t residual) {
    return (residual << 1) ^ (0u - (residual >> 31));
}

// Bits of u, 0 for 0, for u below 2^31: std::bit_width without the branch
// it takes for 0, which mispredicts among the many zero residuals.
inline unsigned bitLength(std::uint32_t u) { return 31u - static_cast<unsigned>(__builtin_clz((u << 1) | 1)); }

inline std::uint32_t unzigzag(std::uint32_t u) { return (u >> 1) ^ (0u - (u & 1)); }

}  // namespace packed_format
