// The core's own random numbers draw what the C library's rand() draws, so
// a run's random choices are those the game always made.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/core/play_random.h"

namespace {

TEST(PlayRandom, DrawsTheCLibrarySequenceUnseededAndForEverySeed) {
    PlayRandom unseeded;
    std::srand(1);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(nextRandom(unseeded), std::rand()) << "draw " << i;
    for (unsigned seed : {0u, 2u, 7u, 12345u, 4000000000u}) {
        PlayRandom r;
        seedPlayRandom(r, seed);
        std::srand(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(nextRandom(r), std::rand()) << "seed " << seed << " draw " << i;
    }
}

TEST(PlayRandom, FractionsStayWithinZeroAndOne) {
    PlayRandom r;
    for (int i = 0; i < 10000; ++i) {
        float f = randomFraction(r);
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 1.f);
    }
}

}  // namespace
