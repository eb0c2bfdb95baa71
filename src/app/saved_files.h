#pragma once
#include <string>
#include <vector>

#include "app/player_name.h"

struct GameState;

struct Settings {
    bool fullscreen = false;
    bool showFps = false;
    bool debugMode = false;
    int musicVolume = 70;
    int soundVolume = 70;
};

struct SaveSlot {
    float playerX = 100.f;
    float playerY = 500.f;
    int world = 0;
    int character = 0;
    int round = 1;
    int stoneCount = 0;
    int stonesMask = -1;
    int zone = 0;
    int templeOpened = 0;
    int divineMask = 0;
    int highestAct = -1;
};

constexpr int kSlotCount = 3;

// Text forms, exactly as stored. Parsing never fails: missing values keep
// their defaults and bad ones are repaired.
Settings parseSettings(const std::string& text);
std::string formatSettings(const Settings& s);
SaveSlot parseSlot(const std::string& text);
std::string formatSlot(const SaveSlot& s);
void repairSlot(SaveSlot& s);


Settings loadSettings();
void saveSettings(const Settings& s);
Settings currentSettings(const GameState& gs);
void saveSettings(const GameState& gs);

std::string loadPlayerName();
void savePlayerName(const std::string& name);

std::string slotFileName(int index);  // "save1.txt" ...
std::string slotPath(int index);
// A slot file is there (a FIFO or folder in its place is not); and whether
// it can be read (one that cannot is never replaced).
bool slotExists(int index);
bool slotReadable(int index);
SaveSlot loadSlot(int index);
void writeSlot(int index, const SaveSlot& s);
void clearSlot(int index);

// The player files that exist but cannot be read (they are left as they
// are: every write to them is skipped).
std::vector<std::string> unreadablePlayerFiles();

// Writes the live game to the current slot (see the rules in saved_files.cpp).
void saveProgress(GameState& gs);
