#pragma once
#include <vector>

#include "app/button.h"

struct GameState;

// The mods screen: seven mods a page, each with ON/OFF, Play (when it has a
// course) and Delete, and the buttons along the bottom.
enum class ModsAction { Toggle, Play, Delete, Back, GetMods, Reload, Folder, PreviousPage, NextPage };

struct ModsButton {
    Button button;
    ModsAction action;
    int mod = -1;  // the mod's place in the list, for the row buttons
};

struct ModsPageState {
    int page = 0;
    int confirmMod = -1;  // the mod whose Delete shows "Sure?"; -1: none
    std::vector<ModsButton> buttons;  // as shown now (rebuilt every frame)
};

constexpr int kModsPerPage = 7;

int modsPageCount(const GameState& gs);
// Rebuilds the shown buttons from the list, the page and the confirmation.
void layOutModsButtons(GameState& gs);
void pressModsButton(GameState& gs, ModsAction action, int mod);
