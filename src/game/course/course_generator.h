#pragma once
#include <cstdint>
#include <vector>

#include "game/course/course.h"

// The seeded course generator and the extension step that lengthens every
// built-in course with a generated middle section. Everything here uses
// wrapping 32-bit unsigned arithmetic and single-precision floats only, so a
// seed gives the same course on every machine.

// The generator's own random numbers.
struct CourseRandom {
    std::uint32_t state = 0;
    explicit CourseRandom(int seed);
    // Advances the state and returns ((state >> 8) & 0xFFFF) / 65535.
    float next();
};

// True when the ground heights at x - 40, x and x + 40 each lie within
// tolerance of baseHeight.
bool isFlatAt(const std::vector<sf::Vector2f>& groundLine, float baseHeight, float x, float tolerance);

// The segment kinds the generator picks from for a zone style, with repeats
// standing for weight (land: 0 twice; water: 7 twice; machine and hot: 7
// twice and 8).
std::vector<int> segmentBag(int style);

// Appends a generated section starting at (startX, startHeight) of about the
// given length to the course and returns the x where it ends. When
// segmentTypes is given, the chosen segment types are appended to it.
float generateSection(Course& course, float startX, float length, float startHeight, int style,
                      int zoneIndex, int seed, std::vector<int>* segmentTypes = nullptr);

// Where extendCourse cuts a course in two; a negative value when the ground
// is nowhere flat enough.
float findSplitX(const Course& course);

// Lengthens a built-in course: cuts it at the split x, generates a middle
// section as long as the head and moves the tail (and a goal in it) right.
// Returns the split x used, or a negative value when the course is left
// unchanged.
float extendCourse(Course& course, int style, int zoneIndex, int seed,
                   std::vector<int>* segmentTypes = nullptr);
