/*
 * Writes and reads the maker course text. formatMakerCourse writes the theme, the heights and the
 * items as integers separated by blanks and line ends. parseMakerCourse reads them back with
 * clamping. loadMakerCourse and saveMakerCourse add the slot files: reading stops at a size cap,
 * and writing goes through writeFileAtomic.
 */
#include "maker/maker_file.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include "platform/platform.h"

namespace {

constexpr std::size_t kMaxFileBytes = 256 * 1024;

}  // namespace

std::string formatMakerCourse(const MakerCourse& course) {
    std::string text = std::to_string(course.theme) + "\n";
    for (int h : course.heights) text += std::to_string(h) + " ";
    text += '\n';
    text += std::to_string(course.items.size()) + "\n";
    for (const MakerItem& it : course.items)
        text += std::to_string(it.type) + " " + std::to_string(it.column) + " " + std::to_string(it.row) + "\n";
    return text;
}

void parseMakerCourse(const std::string& text, MakerCourse& course) {
    std::istringstream in(text);
    // The classic locale makes numbers read the same whatever the global locale is.
    in.imbue(std::locale::classic());
    int value = 0;
    if (in >> value) course.theme = std::clamp(value, 0, 4);
    for (int& h : course.heights) {
        if (!(in >> value)) break;
        h = std::clamp(value, 0, kMakerMaxHeight);
    }
    // Whatever the file says, the first four columns keep at least one cell of ground: a stored 0
    // there becomes 1.
    for (int c = 0; c < kMakerSolidColumns; ++c) course.heights[std::size_t(c)] = std::max(course.heights[std::size_t(c)], 1);
    long count = 0;
    // Without a count, the course keeps its old items.
    if (!(in >> count)) return;
    course.items.clear();
    // A huge count stops at 2000 items; a negative one reads none.
    for (long n = 0; n < count && n < long(kMakerItemLimit); ++n) {
        MakerItem it;
        if (!(in >> it.type >> it.column >> it.row)) break;
        // Types 0 to 10 and columns 0 to 149 are kept. Any other item is skipped, and reading goes
        // on with the next one.
        if (it.type < 0 || it.type > PieceGoal || it.column < 0 || it.column >= kMakerColumns) continue;
        it.row = std::clamp(it.row, 0, kMakerRows - 1);  // the grid's rows: a piece far off it is brought back
        course.items.push_back(it);
    }
}

std::string makerFilePath(int slot) { return appDataDir() + "maker" + std::to_string(slot + 1) + ".txt"; }

bool loadMakerCourse(const std::string& path, MakerCourse& course) {
    std::string text;
    if (!readFileLimited(path, text, kMaxFileBytes)) return false;
    parseMakerCourse(text, course);
    return true;
}

bool saveMakerCourse(const std::string& path, const MakerCourse& course) {
    return writeFileAtomic(path, formatMakerCourse(course));
}
