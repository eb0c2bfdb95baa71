/*
 * Reads and writes the player's files in the app data directory: settings, the player name and the
 * save slots. Each is stored as numbers separated by spaces in the classic locale, so decimal
 * points do not depend on the system locale. Parsing reads the values in a fixed order and stops
 * at the first failure, keeping defaults for the rest. Slots then pass through repairSlot, which
 * brings each field into its allowed range. Writes go through writeFileAtomic. saveProgress is the
 * path from a running round into a slot, and it skips maker tests and lobby rounds.
 */
#include "app/saved_files.h"

#include <algorithm>
#include <cstdio>
#include <locale>
#include <random>
#include <sstream>

#include "app/game_state.h"
#include "app/multiplayer.h"
#include "game/cast/zones.h"
#include "platform/platform.h"

namespace {

// Player files are tiny; anything much larger is not ours.
constexpr size_t kMaxPlayerFile = 4096;

std::istringstream classicReader(const std::string& text) {
    std::istringstream in(text);
    // The classic locale makes a float such as 12.5 read with a point whatever the global locale
    // is.
    in.imbue(std::locale::classic());
    return in;
}

std::ostringstream classicWriter() {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    return out;
}

std::string readPlayerFile(const std::string& name) {
    std::string text;
    // When readFileLimited fails, the result is empty text, and the parsers turn that into
    // defaults.
    if (!readFileLimited(appDataDir() + name, text, kMaxPlayerFile)) return {};
    return text;
}

std::string trimBlanks(const std::string& s) {
    const char* blanks = " \t\r\n";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

}  // namespace

Settings parseSettings(const std::string& text) {
    // A value that fails to read leaves its default, and so does every value after it.
    Settings s;
    auto in = classicReader(text);
    bool flag = false;
    int volume = 0;
    // Example: "1 0" sets fullscreen on and showFps off; the third read then fails, so debugMode
    // and both volumes keep their defaults.
    if (!(in >> flag)) return s;
    s.fullscreen = flag;
    if (!(in >> flag)) return s;
    s.showFps = flag;
    if (!(in >> flag)) return s;
    s.debugMode = flag;
    if (!(in >> volume)) return s;
    // Out-of-range volumes are clamped: 150 becomes 100 and -5 becomes 0.
    s.musicVolume = std::clamp(volume, 0, 100);
    if (!(in >> volume)) return s;
    s.soundVolume = std::clamp(volume, 0, 100);
    return s;
}

std::string formatSettings(const Settings& s) {
    auto out = classicWriter();
    // Flags are written as 0 or 1, which is what extraction into bool accepts without boolalpha.
    out << int(s.fullscreen) << ' ' << int(s.showFps) << ' ' << int(s.debugMode) << ' '
        << s.musicVolume << ' ' << s.soundVolume;
    return out.str();
}

Settings loadSettings() { return parseSettings(readPlayerFile("settings.txt")); }

void saveSettings(const Settings& s) {
    writeFileAtomic(appDataDir() + "settings.txt", formatSettings(s));
}

Settings currentSettings(const GameState& gs) {
    return {gs.fullscreen, gs.showFps, gs.debugMode, gs.musicVolume, gs.soundVolume};
}

void saveSettings(const GameState& gs) { saveSettings(currentSettings(gs)); }

std::string loadPlayerName() {
    std::string text = readPlayerFile("player_name.txt");
    // Only the first line is used, trimmed. When it is empty, a random name from Player100 to
    // Player999 is made.
    std::string first = trimBlanks(text.substr(0, text.find('\n')));
    if (!first.empty()) return sanitizePlayerName(first);
    std::random_device device;
    std::uniform_int_distribution<int> suffix(100, 999);
    return "Player" + std::to_string(suffix(device));
}

void savePlayerName(const std::string& name) {
    writeFileAtomic(appDataDir() + "player_name.txt", name);
}

void repairSlot(SaveSlot& s) {
    // World 2 becomes world 0 with character 4, and any other world outside 0..1 becomes 0.
    if (s.world == 2) {
        s.world = 0;
        s.character = 4;
    } else if (s.world < 0 || s.world > 1) {
        s.world = 0;
    }
    // The character is checked only after the world is settled, against that world's character
    // count.
    if (s.character < 0 || s.character > characterCount(s.world) - 1) s.character = 0;
    if (s.round < 1 || s.round > 3) s.round = 1;
    if (s.stoneCount < 0 || s.stoneCount > 7) s.stoneCount = 0;
    if (s.zone < 0 || s.zone > 4) s.zone = 0;
    if (s.templeOpened != 1) s.templeOpened = 0;
    if (s.divineMask < 0 || s.divineMask > 127) s.divineMask = 0;
    // The highest act is raised to at least the act of the saved zone and round, then clamped to
    // 0..14.
    s.highestAct = std::clamp(std::max(s.highestAct, actIndex(s.zone, s.round)), 0, 14);
    // A mask above 127 is rebuilt from the count: stoneCount 3 gives (1 << 3) - 1 = 7, the three
    // lowest bits.
    if (s.stonesMask > 127) s.stonesMask = (1 << s.stoneCount) - 1;
}

SaveSlot parseSlot(const std::string& text) {
    SaveSlot s;
    auto in = classicReader(text);
    // Each value is read in turn; the first that fails leaves it and the rest at their defaults.
    float x = 0.f, y = 0.f;
    // Both coordinates must read for either one to be used.
    bool ok = bool(in >> x) && bool(in >> y);
    if (ok) s.playerX = x, s.playerY = y;
    int* ints[] = {&s.world,      &s.character,    &s.round,      &s.stoneCount,
                   &s.stonesMask, &s.zone,         &s.templeOpened, &s.divineMask};
    for (int* field : ints) {
        if (!ok) break;
        int value = 0;
        ok = bool(in >> value);
        if (ok) *field = value;
    }
    int highest = 0;
    // The highest act is read only when all eight integers before it were read.
    if (ok && in >> highest) s.highestAct = highest;
    repairSlot(s);
    return s;
}

std::string formatSlot(const SaveSlot& s) {
    auto out = classicWriter();
    out << s.playerX << ' ' << s.playerY << ' ' << s.world << ' ' << s.character << ' ' << s.round
        << ' ' << s.stoneCount << ' ' << s.stonesMask << ' ' << s.zone << ' ' << s.templeOpened
        << ' ' << s.divineMask << ' ' << s.highestAct;
    return out.str();
}

// Index 0 gives "save1.txt".
std::string slotFileName(int index) { return "save" + std::to_string(index + 1) + ".txt"; }
std::string slotPath(int index) { return appDataDir() + slotFileName(index); }

// A file that exists but cannot be read still counts as existing; slotReadable, by contrast,
// counts a missing file as readable.
bool slotExists(int index) { return playerFileState(slotPath(index)) != FileRead::Missing; }

bool slotReadable(int index) { return playerFileState(slotPath(index)) != FileRead::Unreadable; }

SaveSlot loadSlot(int index) {
    std::string text;
    readFileLimited(slotPath(index), text, kMaxPlayerFile);
    return parseSlot(text);
}

std::vector<std::string> unreadablePlayerFiles() {
    std::vector<std::string> names = {"settings.txt", "player_name.txt", "achievements.txt", "mods_enabled.txt"};
    for (int i = 0; i < kSlotCount; ++i) names.push_back(slotFileName(i));
    // The maker files are maker1.txt to maker3.txt.
    for (int i = 1; i <= 3; ++i) names.push_back("maker" + std::to_string(i) + ".txt");
    std::vector<std::string> unreadable;
    for (const std::string& name : names)
        if (playerFileState(appDataDir() + name) == FileRead::Unreadable) unreadable.push_back(name);
    return unreadable;
}

void writeSlot(int index, const SaveSlot& s) {
    if (index < 0 || index >= kSlotCount) return;
    writeFileAtomic(slotPath(index), formatSlot(s));
}

void clearSlot(int index) {
    if (index < 0 || index >= kSlotCount) return;
    // Indices outside the slot range are ignored, as in writeSlot.
    std::remove(slotPath(index).c_str());
}

void saveProgress(GameState& gs) {
    // A maker test or a lobby round is nobody's progress: the slot, its
    // highest act and its stones stay as the player left them.
    if (gs.world.makerTestActive || playingForLobby(gs)) return;
    // The highest act is raised in memory even when no slot is in use or no-save mode is on, so it
    // holds for the session.
    gs.world.progress.highestAct =
        std::max(gs.world.progress.highestAct, actIndex(gs.world.round.zone, gs.world.round.round));
    // currentSlot is -1 once a lobby round has started, and in no-save mode nothing is written.
    if (gs.currentSlot < 0 || gs.noSaveMode) return;
    SaveSlot s;
    sf::Vector2f pos = gs.world.player.body.position;
    s.playerX = pos.x;
    s.playerY = pos.y;
    s.world = gs.world.progress.world;
    s.character = gs.world.progress.character;
    s.round = gs.world.round.round;
    // The count is taken from the mask, so the two saved values agree.
    s.stoneCount = stonesIn(gs.world.progress.stonesMask);
    s.stonesMask = gs.world.progress.stonesMask;
    s.zone = gs.world.round.zone;
    s.templeOpened = gs.world.progress.templeOpened;
    s.divineMask = gs.world.progress.divineMask;
    s.highestAct = gs.world.progress.highestAct;
    writeSlot(gs.currentSlot, s);
}
