#pragma once

// Which screen the window shows. The numbers never leave the process.
enum class Screen : int {
    Title = 0,
    Options,
    Extras,
    Achievements,
    SaveSlots,
    NewGame,
    Playing,
    MessageCard,
    SpecialStage,
    DebugFly,
    HiddenTemple,
    DoomsdayZone,
    ActSelect,
    Maker,
    Mods,
    Multiplayer,
    TrueZelk,
    Controls,
};

constexpr int kScreenCount = int(Screen::Controls) + 1;

// Screens where pause exists and losing focus pauses.
inline bool isGameplayScreen(Screen s) {
    return s == Screen::Playing || s == Screen::DebugFly || s == Screen::DoomsdayZone;
}
