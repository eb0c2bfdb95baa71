#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The play core's own random numbers. It draws the same sequence as the C
// library's rand() on our platform (the additive feedback generator with 31
// words of state), so every run of the game makes the same random choices,
// and seeding it with n gives what srand(n) would.
struct PlayRandom {
    std::array<std::uint32_t, 31> state{};
    int front = 3;  // the word the next draw adds to
    int rear = 0;   // the word it adds
    bool seeded = false;
};

constexpr int kPlayRandomMax = 2147483647;

void seedPlayRandom(PlayRandom& random, unsigned seed);
// A number from 0 to kPlayRandomMax; an unseeded generator starts as seed 1.
int nextRandom(PlayRandom& random);
// A fraction from 0 to 1, both ends included.
float randomFraction(PlayRandom& random);
