#pragma once
#include <optional>
#include <string>

#include "maker/maker_course.h"

// The course file: the theme; the 150 heights, each followed by a blank; the
// item count; one line per item "type column row". The course maker's three
// slots and a mod's "course.txt" both use it.

std::string formatMakerCourse(const MakerCourse& course);
// Reads what it can into `course` (starting from what it holds): every value
// clamped (rows to the grid's 0 to 14), at most 2000 items, items of an
// unknown type or column skipped, the rest of a short file left as it was.
void parseMakerCourse(const std::string& text, MakerCourse& course);

// "maker1.txt" ... "maker3.txt" in the app-data folder.
std::string makerFilePath(int slot);
// False (and the course unchanged) when the file cannot be read.
bool loadMakerCourse(const std::string& path, MakerCourse& course);
bool saveMakerCourse(const std::string& path, const MakerCourse& course);
