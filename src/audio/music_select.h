#pragma once

// Which music a screen calls for; every screen names its rule.
enum class MusicRule {
    Silence,       // the message card, the hidden conversation
    KeepCurrent,   // the act selection keeps whatever plays
    Menu,          // the menus: the first zone's song
    Maker,         // the course maker: its world's and theme's song
    SpecialStage,
    HiddenTemple,
    Doomsday,      // by the Doomsday Zone's phase
    Play,          // a round: drowning, bosses, forms, mod music, the zone
};

// What the music depends on, gathered once per frame from the game state
// (see musicSituationOf in app/sound.h).
struct MusicSituation {
    MusicRule rule = MusicRule::Menu;  // the shown screen's
    bool onCourse = false;  // the play screen itself (not the debug placing screen)
    // The round being played.
    int world = 0;
    int zone = 0;
    int round = 1;
    float air = 30.f;  // below 12 on the course: the drowning countdown
    bool bossBeaten = false;      // the boss of round 2 or 3 is beaten (phase 42)
    bool mysteriousForm = false;  // a form is on, or its charge time is above 0
    bool modMusicReady = false;   // the enabled mods' music file is open
    // The Doomsday Zone.
    int doomsdayPhase = 0;
    bool doomsdayRestartIsFight = false;  // a failed phase 8 restarts the rival fight
    // The course maker: the chosen world and the course's theme zone.
    int makerWorld = 0;
    int makerTheme = 0;
};

// The track the situation calls for (audio/tracks.h), kNoTrack for silence;
// KeepCurrent returns currentTrack.
int selectMusic(const MusicSituation& situation, int currentTrack);
