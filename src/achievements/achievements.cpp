/*
 * Holds achievement progress as a bit mask plus a lifetime stomp count, with names and
 * descriptions in a fixed table indexed by AchievementId. parseAchievements and formatAchievements
 * turn that state into and out of two integers separated by a space. The file helpers read it from
 * and write it to achievements.txt in the app-data folder, reading at most 4096 bytes.
 */
#include "achievements/achievements.h"

#include <bit>
#include <locale>
#include <sstream>

#include "platform/platform.h"

const std::array<AchievementInfo, kAchievementCount>& achievementTable() {
    // Entries must stay in the order of AchievementId, since callers index this table by
    // achievement number.
    static const std::array<AchievementInfo, kAchievementCount> table = {{
        {"First Steps", "Clear Round 1 of any zone"},
        {"Boss Breaker", "Beat a zone's boss"},
        {"Badnik Buster", "Break 25 badniks"},
        {"Gem Hoarder", "Collect 75 gems in one round"},
        {"Stone Seeker", "Earn your first Secret Stone"},
        {"Rainbow Complete", "Collect all 7 Secret Stones"},
        {"Mysterious", "Transform into the Mysterious Form"},
        {"Divine", "Transform into the Divine Form"},
        {"Saviour", "Clear the final zone"},
        {"Doomsday", "Clear the Doomsday Zone"},
        {"Deep Breath", "Grab an air bubble during the countdown"},
        {"Zelk Maker", "Clear a course you built in Zelk Maker"},
    }};
    return table;
}

int unlockedCount(const AchievementState& a) {
    // Only the low kAchievementCount bits are counted, so stray high bits from a file are ignored:
    // 0x1003 counts bits 0 and 1, giving 2.
    return std::popcount(unsigned(a.unlocked) & ((1u << kAchievementCount) - 1u));
}

bool isUnlocked(const AchievementState& a, int index) {
    // This accepts any bit up to 31, wider than kAchievementCount, so a high bit read from a file
    // still reports as unlocked here.
    return index >= 0 && index < 32 && (unsigned(a.unlocked) >> index) & 1u;
}

AchievementState parseAchievements(const std::string& text) {
    AchievementState a;
    std::istringstream in(text);
    // The classic locale keeps the parse of plain digits independent of the user's global locale.
    in.imbue(std::locale::classic());
    int value = 0;
    // Text with no leading integer leaves both fields zero, and a mask with no count after it
    // leaves stomps at zero.
    if (in >> value) {
        a.unlocked = value;
        if (in >> value) a.stomps = value;
    }
    return a;
}

std::string formatAchievements(const AchievementState& a) {
    return std::to_string(a.unlocked) + " " + std::to_string(a.stomps);
}

namespace {
std::string achievementsPath() { return appDataDir() + "achievements.txt"; }
}  // namespace

AchievementState loadAchievementsFile() {
    std::string text;
    // The read's result is not checked: if text stays empty, the parse gives the all-locked
    // default.
    readFileLimited(achievementsPath(), text, 4096);
    return parseAchievements(text);
}

void saveAchievementsFile(const AchievementState& a) { writeFileAtomic(achievementsPath(), formatAchievements(a)); }

bool unlock(AchievementState& a, int index) {
    if (index < 0 || index >= kAchievementCount || isUnlocked(a, index)) return false;
    // The bounds check above keeps the shift under 12 bits, well inside an int.
    a.unlocked |= 1 << index;
    return true;
}
