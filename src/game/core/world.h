#pragma once
#include <vector>

#include "game/core/play_events.h"
#include "game/core/key_names.h"
#include "game/core/play_input.h"
#include "game/core/play_random.h"
#include "game/core/progress.h"
#include "game/doomsday/doomsday.h"
#include "game/course/course.h"
#include "game/objects/objects.h"
#include "game/player/player.h"
#include "game/round/round.h"
#include "game/scripting/script_state.h"
#include "game/special/special_stage.h"
#include "game/special/temple.h"

// Which play screen the core runs for. The shell sets it from the screen it
// shows; the core sets Away itself when a frame ends play (a cleared round,
// a portal), so the rest of that frame acts as it would off the play screen.
enum class PlayView { Away, Course, Placing, SpecialStage, Temple, Doomsday };

// Everything a frame of play touches, and nothing of the window, the sound
// device or the player's files: what must happen out there is recorded in
// `events` for the shell.
struct World {
    PlayView view = PlayView::Away;
    bool paused = false;
    float dt = 0.f;  // the frame being played
    PlayInput input;
    KeyNames keyNames;  // for the help lines the core writes

    Progress progress;
    bool makerTestActive = false;  // the round is a course-maker test
    std::vector<Course> courses;   // the 30 built-in courses
    RoundState round;
    PlayerState player;
    PhysicsSettings physics;
    ModLook modLook;  // the enabled mods' colour for the player
    ObjectsState objects;
    SpecialStageState special;  // the sphere stage, while it is shown
    TempleState temple;         // the hidden temple, while it is shown
    sf::Vector2f stageReturn;   // where the player comes back from either
    DoomsdayState doomsday;     // the last stage, while it is shown
    ScriptRunState script;  // mod scripts: enabled list, queued damage, colour
    PlayRandom random;

    PlayEvents events;  // this frame's, in the order they happened
};

// Records an event for the shell. Not inline: inlined into every caller,
// the event's move draws false "may be used uninitialized" warnings from
// GCC 12, and events are few.
void emit(World& world, PlayEvent event);
// Records a sound effect for the shell to play.
inline void playSound(World& world, std::string name) { emit(world, PlaySound{std::move(name)}); }
// Records an achievement earned in play (the shell unlocks it once).
inline void reportAchievement(World& world, int id) { emit(world, UnlockAchievement{id}); }
// Records an event that takes the player off the play screen; the rest of
// the frame runs as it would away from it.
inline void leavePlay(World& world, PlayEvent event) {
    world.view = PlayView::Away;
    emit(world, std::move(event));
}
