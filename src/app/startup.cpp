/*
 * Fills the game state before the loop in a fixed order. It resets the screen and slot, reads the
 * player name, clears leftover mod unpacks, reports unreadable player files and scans the mods. It
 * then builds the zones, courses and audio, loads the achievements and starts the title round.
 * Mods are scanned before buildAudio, which keeps any mod music path they set. When a clock is
 * given, each stage is recorded as one of its steps.
 */
#include "app/installed_mods.h"
#include "mods/mod_install.h"
#include "mods/mod_list.h"
#include "platform/platform.h"
#include "app/startup.h"

#include "achievements/achievements.h"
#include "app/unlocks.h"
#include "app/game_state.h"
#include "app/measure_hooks.h"
#include "app/saved_files.h"
#include "app/screen_hooks.h"
#include "app/sound.h"
#include "app/status.h"
#include "game/course/course_table.h"
#include "game/player/movement.h"
#include "game/round/round_flow.h"
#include "game/cast/zones.h"

namespace {

// Said once, at start-up: those files are kept as they are, unread.
void sayUnreadableFiles(GameState& gs) {
    std::vector<std::string> names = unreadablePlayerFiles();
    if (names.empty()) return;
    std::string list;
    // Joins the names with ", ", for example "a, b".
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    showStatus(gs, "Can't read " + list + " - left as it is", "");
}

}  // namespace

void buildGameData(GameState& gs, bool withAudioDevice, StartupClock* clock) {
    auto step = [clock](const char* name) {
        // Without a clock, steps cost nothing.
        if (clock) clock->step(name);
    };
    gs.screen = Screen::Title;
    gs.currentSlot = -1;
    gs.noSaveMode = false;
    gs.world.progress.world = 0;
    gs.world.progress.character = 0;
    gs.playerName = loadPlayerName();
    removeLeftoverUnpacks(modsFolder(appDataDir()));  // from a run that was killed
    sayUnreadableFiles(gs);
    rescanMods(gs);
    step("player name and mods");
    (void)zoneAt(0, 0);  // builds the zone table
    gs.world.courses = buildAllCourses();
    step("zones and courses");
    buildAudio(gs, withAudioDevice, clock);
    loadAchievements(gs);
    step("achievements");
    startRound(gs.world, 0, 1);  // the round behind the title screen
    // placePlayer uses the start position of the round just started, so it must follow startRound.
    placePlayer(gs.world.player, gs.world.round.startPosition);
    step("title round");
}
