/*
 * An additive lagged generator over 31 words: seeding fills the words with Park-Miller steps and
 * discards 310 draws, and each draw adds the rear word into the front word and returns that sum
 * shifted right by one.
 */
#include "game/core/play_random.h"

#include <cstddef>

namespace {

constexpr int kWords = 31;
constexpr int kSeparation = 3;
constexpr int kWarmUpDraws = kWords * 10;

}  // namespace

void seedPlayRandom(PlayRandom& random, unsigned seed) {
    // Seeds 0 and 1 give the same sequence.
    if (seed == 0) seed = 1;
    auto& s = random.state;
    std::int32_t word = std::int32_t(seed);
    s[0] = std::uint32_t(word);
    // Park-Miller steps fill the state, without overflowing 32 bits.
    for (int i = 1; i < kWords; ++i) {
        std::int32_t hi = word / 127773, lo = word % 127773;
        // Schrage's form of word·16807 mod 2147483647, keeping every product inside 32 bits.
        word = 16807 * lo - 2836 * hi;
        if (word < 0) word += 2147483647;
        s[std::size_t(i)] = std::uint32_t(word);
    }
    random.front = kSeparation;
    random.rear = 0;
    random.seeded = true;
    for (int i = 0; i < kWarmUpDraws; ++i) nextRandom(random);
}

int nextRandom(PlayRandom& random) {
    if (!random.seeded) seedPlayRandom(random, 1);
    auto& s = random.state;
    // Words add modulo 2^32 as unsigned; front and rear stay 3 apart around the ring of 31.
    s[std::size_t(random.front)] += s[std::size_t(random.rear)];
    int result = int((s[std::size_t(random.front)] >> 1) & 0x7fffffff);
    random.front = (random.front + 1) % kWords;
    random.rear = (random.rear + 1) % kWords;
    return result;
}

float randomFraction(PlayRandom& random) { return float(nextRandom(random)) / float(kPlayRandomMax); }
