#pragma once
#include "app/screen.h"

// What the music depends on, gathered once per frame from the game state
// (see musicSituationOf in audio/audio.h).
struct MusicSituation {
    Screen screen = Screen::Title;
    // The round being played.
    int world = 0;
    int zone = 0;
    int round = 1;
    float air = 30.f;  // below 12 on Playing: the drowning countdown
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

// The track the situation calls for (audio/tracks.h), kNoTrack for silence.
// The act selection keeps whatever plays, so it returns currentTrack.
int selectMusic(const MusicSituation& situation, int currentTrack);
