// Course files from anywhere (a mod's course.txt, a damaged slot): any bytes
// load what they can, every value in range, never more than 2000 items.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "maker/build_course.h"
#include "maker/maker_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MakerCourse m = clearedMakerCourse();
    parseMakerCourse(std::string(reinterpret_cast<const char*>(data), size), m);
    if (m.theme < 0 || m.theme > 4 || m.items.size() > kMakerItemLimit) std::abort();
    for (int c = 0; c < kMakerColumns; ++c) {
        int h = m.heights[std::size_t(c)];
        if (h < 0 || h > kMakerMaxHeight || (c < kMakerSolidColumns && h < 1)) std::abort();
    }
    for (const MakerItem& it : m.items)
        if (it.type < 0 || it.type > PieceGoal || it.column < 0 || it.column >= kMakerColumns) std::abort();
    Course course = buildCourse(m);  // rows as written, whatever they are
    if (course.groundLine.size() != 2 * kMakerColumns) std::abort();
    return 0;
}
