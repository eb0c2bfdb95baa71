#include "app/installed_mods.h"
#include "mods/mod_install.h"
#include "mods/mod_list.h"
#include "platform/platform.h"
#include "app/startup.h"

#include "achievements/achievements.h"
#include "app/unlocks.h"
#include "app/game_state.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/sound.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/cast/zones.h"

void buildGameData(GameState& gs, bool withAudioDevice) {
    gs.screen = Screen::Title;
    gs.currentSlot = -1;
    gs.noSaveMode = false;
    gs.world.progress.world = 0;
    gs.world.progress.character = 0;
    gs.playerName = loadPlayerName();
    removeLeftoverUnpacks(modsFolder(appDataDir()));  // from a run that was killed
    rescanMods(gs);
    (void)zoneAt(0, 0);  // builds the zone table
    gs.world.courses = buildAllCourses();
    buildAudio(gs, withAudioDevice);
    loadAchievements(gs);
    startRound(gs.world, 0, 1);  // the round behind the title screen
    placePlayer(gs.world.player, gs.world.round.startPosition);
}
